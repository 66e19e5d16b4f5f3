// The level-fail screen: silences the level and leads to the same level again or the main menu.
#pragma once

#include <vector>

#include "engine/core/Engine.h"

class LevelFail : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> waitBG;
  std::vector<engine::Ref<engine::SceneObject>> BGsound;  // the level's music, found when shown

  void OnRetryPressed();
  void OnHomePressed();
  void Blocky();
  void LoadScientistGamePlay();
  void LoadGamePlay();
  void LoadMenu();

  void onEnable() override;

  static void describe(engine::TypeBuilder<LevelFail>& t);
};
