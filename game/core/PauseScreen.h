// The pause screen: time stops and the music falls silent while it shows.
#pragma once

#include <vector>

#include "engine/core/Engine.h"

class PauseScreen : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> hintObj, hudItem, joystick, waitBG;
  std::vector<engine::Ref<engine::SceneObject>> BGsound;  // the level's music, found when shown

  // Back to the level; the danger music stays off.
  void OnResumePressed();
  void OnHomePressed();
  void LoadMenu();

  void onEnable() override;
  void onDisable() override;

  static void describe(engine::TypeBuilder<PauseScreen>& t);
};
