// The main menu: its panels (main, settings, exit), the level screen, the episode entries, the
// story board, the rewarded-video offer and the link buttons. Starting a level hands the episode
// and level to the game-play scene through Constant::CurrEP and the saved current level.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "game/ui/menu/MenuLinks.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class LoadingBarScript;

class MainMenu : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> mom, dad;
  engine::Ref<engine::SceneObject> bottumBar;
  engine::Ref<engine::SceneObject> storyBoard;
  engine::Ref<engine::SceneObject> levelScreen;
  engine::Ref<engine::SceneObject> waitingBG;
  engine::Ref<engine::Text> DescriptionText;
  engine::Ref<engine::SceneObject> Continue, loadImg;
  // The loading cover's progress bar: when set, the game loads through it and the bar fills.
  engine::Ref<LoadingBarScript> loadingBar;
  engine::Ref<engine::SceneObject> rewardedPanel, textNotRewarded;
  engine::Ref<engine::SceneObject> mainMenuPanel, settingPanel, exitPanel;
  engine::Ref<engine::Text> CoinsValue, stunText, stealthText;  // balance and power-up charges

  // How many levels the game-play scene has built for episodes 1, 2 and 3. Levels past these
  // are not offered: their buttons stay locked and an episode without levels cannot be entered.
  std::vector<int> levelsInEpisode{14, 0, 0};
  // The entries of episodes 2 and 3 and the "coming soon" marks shown over them while closed.
  engine::Ref<engine::Button> episode2Entry, episode3Entry;
  engine::Ref<engine::SceneObject> episode2Soon, episode3Soon;
  // The "up next" marks over the entries of episodes 2 and 3, shown once the episode before is complete.
  engine::Ref<engine::SceneObject> episode2Next, episode3Next;

  static constexpr const char* kExploreText = "Explore the House...!!!";
  static constexpr const char* kLabText = "The crazy scientist's lab: find his six secrets and stop his experiment!";

  void OnPlayButtonPressed();
  void LevelBackBtnPressed();
  // The level screen's one BACK: closes the open difficulty panel, else leaves the screen.
  void LevelScreenBack();
  // The back key (Escape, the phone's back key): closes what is open, one step at a time; on
  // the main panel it opens the exit panel, whose QUIT ends the game.
  void BackPressed();
  void BtnPressed(int index);
  void LoadingAndDescription();
  void Episode1Tap();
  void Episode2Tap();
  void Episode3Tap();
  // The crazy scientist's lab ("CrazyScientistGamePlay"), a bonus outside the episodes.
  void ScientistTap();
  void ActiveSettingPanel();
  void BackFromSettingPanel();
  void ActiveExitPanel();
  void BackFromExitPanel();
  void QuiteApplication();
  void ShowRewardedPanel();
  void HideRewardedPanel();
  // The free gift: a stun-gun charge for a video watched to the end, after which the offer is gone.
  void WatchRewardedVideo();
  void RateUsButtonPressed() {}
  // Shows the story board from its first page (the STORY button, and the first start).
  void ShowStoryBoard();
  void PrivacyPolicyButtonPressed();
  void FaceBookButtonPressed();
  void TwitterButtonPressed();

  // Levels the game-play scene has for an episode (0 and 1 both name the first).
  int levelsIn(int episode) const;
  bool levelExists(int episode, int level) const { return level >= 1 && level <= levelsIn(episode); }

  void start() override;
  void update() override;
  static void describe(engine::TypeBuilder<MainMenu>& t);

 private:
  // An episode entry selects the episode; false (the episode unchanged, a log line) when its saved
  // level is not built yet.
  bool enterEpisode(int episode);
  void openLink(const std::string& address, const char* what);
  void loadGamePlay();
  void loadThroughBar(const std::string& scene);
  void showCounters();
  MenuLinks links_;
  int shownCounters_[3] = {-1, -1, -1};
};
