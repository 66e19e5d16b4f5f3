// A win volume: the child reaching it completes the level after a short pause.
#pragma once

#include "engine/core/Engine.h"

class HUD;

class End : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> relatedEffects;  // hidden when the child arrives; may be empty
  float levelCompleteTime = 2;
  engine::Ref<HUD> mhud;

  void CompleteLevel();

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<End>& t);
};
