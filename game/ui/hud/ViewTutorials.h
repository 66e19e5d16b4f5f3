// The volumes that open the radar and map lessons the first time the child is in them in a level
// load; each switches itself off after firing. A volume the child stands in while the level's
// briefing is up opens its lesson once the briefing has been closed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class HUD;

class RadarTutorial : public engine::Component {
 public:
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<RadarTutorial>&) {}
};

class MapTutorial : public engine::Component {
 public:
  engine::Ref<HUD> mHud;

  void awake() override;
  void onTriggerEnter(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<MapTutorial>& t) { t.field("mHud", &MapTutorial::mHud); }
};
