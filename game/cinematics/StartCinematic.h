// A level's closing shot: when the child walks into its volume the HUD goes away, the shot's camera
// comes on, and a few seconds later the level-win screen shows.
#pragma once

#include "engine/core/Component.h"

class HUD;

class StartCinematic : public engine::Component {
 public:
  engine::Ref<HUD> mhud;
  engine::Ref<engine::SceneObject> cinematic;
  engine::Ref<engine::SceneObject> cam;
  engine::Ref<engine::SceneObject> disableObj;
  float cinematicStartTime = 4;

  void CamEnable();
  void Show();
  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  static void describe(engine::TypeBuilder<StartCinematic>& t);
};
