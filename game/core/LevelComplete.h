// The level-complete screen: silences the level, saves progress as it opens and leads to the next
// level, the same level again or the main menu.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"

class LevelComplete : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> waitBG, waitHome;  // waiting overlays
  engine::Ref<engine::SceneObject> nextBtn;
  std::vector<engine::Ref<engine::SceneObject>> BGsound;  // the level's music, found when shown
  // Part of the screen's layout; the screen's code leaves them alone.
  engine::Ref<engine::SceneObject> rateUs, replayBtn, rewardTxt, loadLevel;

  void OnNextPressed();
  void OnRetryPressed();
  void OnHomePressed();
  void LoadGamePlay();
  void LoadMenu();

  void onEnable() override;

  static void describe(engine::TypeBuilder<LevelComplete>& t);

 private:
  // The last level of the episode has no next one.
  bool hasNextLevel() const;
};
