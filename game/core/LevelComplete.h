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
  // Shown over the card after the episode's last level: no Next, the episode complete, the menu.
  engine::Ref<engine::SceneObject> episodeComplete;
  std::vector<engine::Ref<engine::SceneObject>> BGsound;  // the level's music, found when shown
  // Part of the screen's layout; the screen's code leaves them alone.
  engine::Ref<engine::SceneObject> rateUs, replayBtn, rewardTxt, loadLevel;

  void OnNextPressed();
  void OnRetryPressed();
  void OnHomePressed();
  void LoadGamePlay();
  void LoadMenu();

  void onEnable() override;
  // The level just won is the last of its episode's level list (episodes 2 and 3 bring their own).
  bool episodeEnds() const { return !hasNextLevel(); }

  static void describe(engine::TypeBuilder<LevelComplete>& t);

 private:
  bool hasNextLevel() const;
  void hideNext();
  // The unlock index and the current level after a won level of an episode.
  void saveProgress();
};
