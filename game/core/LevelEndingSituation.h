// A level's closing situation: the HUD goes, and the spinner shows a moment later.
#pragma once

#include "engine/core/Engine.h"

class LevelEndingSituation : public engine::Component {
 public:
  static constexpr float kSpinnerDelay = 1.6f;

  engine::Ref<engine::SceneObject> spinner;

  void ShowSpinner();
  void start() override;

  static void describe(engine::TypeBuilder<LevelEndingSituation>& t);
};
