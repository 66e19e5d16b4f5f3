/*
 * Moves the player from a tap on the menu to a loading scene, switching panels on and off along
 * the way. start() applies the saved settings, reads the link addresses and marks the episode
 * entries; update() refreshes the counters and hands the back key to BackPressed(). Level buttons
 * and episode entries first check that the level exists, then show the loading cover, then call
 * loadGamePlay(). Constant::CurrEP and the saved current level have to be set before that call,
 * because the game-play scene goes by them.
 */
#include "game/ui/menu/MainMenu.h"

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Widgets.h"
#include "game/ads/Adds.h"
#include "game/core/Constant.h"
#include "game/core/LoadingBarScript.h"
#include "game/core/PreferenceManager.h"
#include "game/ui/menu/EpisodeManager.h"
#include "game/ui/menu/Paging.h"
#include "game/ui/menu/SettingStepper.h"

namespace {
// Scene references may be left empty, so the panel switches below go through here instead of each
// testing for an unset one.
void show(const engine::Ref<engine::SceneObject>& object, bool on) {
  if (object) object->setActive(on);
}
}  // namespace

// The quoted names are the keys that scene data uses for fields and button actions. Renaming a C++
// member is harmless as long as its string stays; changing a string breaks the scenes that use it.
void MainMenu::describe(engine::TypeBuilder<MainMenu>& t) {
  t.field("mom", &MainMenu::mom)
      .field("dad", &MainMenu::dad)
      .field("bottumBar", &MainMenu::bottumBar)
      .field("storyBoard", &MainMenu::storyBoard)
      .field("levelScreen", &MainMenu::levelScreen)
      .required()
      .field("waitingBG", &MainMenu::waitingBG)
      .required()
      .field("DescriptionText", &MainMenu::DescriptionText)
      .field("Continue", &MainMenu::Continue)
      .field("loadImg", &MainMenu::loadImg)
      .field("loadingBar", &MainMenu::loadingBar)
      .field("rewardedPanel", &MainMenu::rewardedPanel)
      .field("textNotRewarded", &MainMenu::textNotRewarded)
      .field("mainMenuPanel", &MainMenu::mainMenuPanel)
      .required()
      .field("settingPanel", &MainMenu::settingPanel)
      .required()
      .field("exitPanel", &MainMenu::exitPanel)
      .required()
      .field("CoinsValue", &MainMenu::CoinsValue)
      .field("stunText", &MainMenu::stunText)
      .field("stealthText", &MainMenu::stealthText)
      .field("levelsInEpisode", &MainMenu::levelsInEpisode)
      .field("episode2Entry", &MainMenu::episode2Entry)
      .field("episode3Entry", &MainMenu::episode3Entry)
      .field("episode2Soon", &MainMenu::episode2Soon)
      .field("episode3Soon", &MainMenu::episode3Soon)
      .field("episode2Next", &MainMenu::episode2Next)
      .field("episode3Next", &MainMenu::episode3Next)
      .op("ShowStoryBoard", &MainMenu::ShowStoryBoard)
      .op("OnPlayButtonPressed", &MainMenu::OnPlayButtonPressed)
      .op("LevelBackBtnPressed", &MainMenu::LevelBackBtnPressed)
      .op("LevelScreenBack", &MainMenu::LevelScreenBack)
      .op("BackPressed", &MainMenu::BackPressed)
      .op("BtnPressed", &MainMenu::BtnPressed)
      .op("LoadingAndDescription", &MainMenu::LoadingAndDescription)
      .op("Episode1Tap", &MainMenu::Episode1Tap)
      .op("Episode2Tap", &MainMenu::Episode2Tap)
      .op("Episode3Tap", &MainMenu::Episode3Tap)
      .op("ScientistTap", &MainMenu::ScientistTap)
      .op("ActiveSettingPanel", &MainMenu::ActiveSettingPanel)
      .op("BackFromSettingPanel", &MainMenu::BackFromSettingPanel)
      .op("ActiveExitPanel", &MainMenu::ActiveExitPanel)
      .op("BackFromExitPanel", &MainMenu::BackFromExitPanel)
      .op("QuiteApplication", &MainMenu::QuiteApplication)
      .op("ShowRewardedPanel", &MainMenu::ShowRewardedPanel)
      .op("HideRewardedPanel", &MainMenu::HideRewardedPanel)
      .op("WatchRewardedVideo", &MainMenu::WatchRewardedVideo)
      .op("RateUsButtonPressed", &MainMenu::RateUsButtonPressed)
      .op("PrivacyPolicyButtonPressed", &MainMenu::PrivacyPolicyButtonPressed)
      .op("FaceBookButtonPressed", &MainMenu::FaceBookButtonPressed)
      .op("TwitterButtonPressed", &MainMenu::TwitterButtonPressed);
}

// Only 2 and 3 have slots of their own; other numbers fall back to the first. With the default
// {14, 0, 0}, episode 1 gives 14 and episode 2 gives 0. A list shorter than three entries also
// gives 0, which closes the episode instead of reading past the end.
int MainMenu::levelsIn(int episode) const {
  std::size_t slot = episode == 2 ? 1 : episode == 3 ? 2 : 0;
  return slot < levelsInEpisode.size() ? levelsInEpisode[slot] : 0;
}

void MainMenu::start() {
  if (Adds::instance) Adds::instance->ShowBannerAd();
  PlayerSettings::applyVolumes(engine());
  // The stored window once per run, on the first visit (later visits keep what the player did).
  static bool displayApplied = false;
  if (!displayApplied) PlayerSettings::applyDisplay(engine());
  displayApplied = true;
  std::string error;
  // A bad links file is only logged: the menu still opens, with the addresses that could not be
  // read left empty.
  links_ = MenuLinks::load(engine(), error);
  if (!error.empty()) engine().log().write(error);
  // Episodes without built levels are shown closed.
  auto offer = [this](const engine::Ref<engine::Button>& entry, const engine::Ref<engine::SceneObject>& soon, int ep) {
    bool open = levelsIn(ep) > 0;
    if (entry) entry->interactable = open;
    show(soon, !open);
  };
  // The level counts decide this, not the player's progress: with {14, 0, 0} both entries are
  // closed and both "soon" marks show.
  offer(episode2Entry, episode2Soon, 2);
  offer(episode3Entry, episode3Soon, 3);
  // After an episode's last level, the next episode's entry is marked.
  show(episode2Next, PreferenceManager::getEpisodeComplete(1) && !PreferenceManager::getEpisodeComplete(2));
  show(episode3Next, PreferenceManager::getEpisodeComplete(2) && !PreferenceManager::getEpisodeComplete(3));
  // The story is told once by itself, on the first start; the STORY button tells it again.
  if (!PreferenceManager::getStoryBoardShown()) {
    // Marked as shown before the board opens, so leaving the story half-way does not bring it up
    // again at the next start.
    PreferenceManager::setStoryBoardShown();
    ShowStoryBoard();
  }
}

void MainMenu::ShowStoryBoard() {
  // On the very first showing, Paging may not have run its start() yet, so ImagePage is still
  // empty; the reset below is then skipped and start() builds the pages itself.
  if (!storyBoard) return;
  show(storyBoard, true);
  // From its first page, with its own timing (a slideshow may have stopped half-way).
  if (auto* paging = storyBoard->getComponent<Paging>(); paging && paging->Pages > 0 && !paging->ImagePage.empty()) {
    // Must come before ResetAll(), which takes AutoPlayDelay as the new full delay. If a show
    // stopped with 1 of 3 seconds left, skipping this line would give every later page 1 second.
    paging->AutoPlayDelay = paging->saveDelay;
    // AutoPlay() clears this flag on reaching the last page, so it has to be set again for the
    // replay to run.
    paging->Auto_Play = true;
    paging->ResetAll();
  }
}

void MainMenu::update() {
  showCounters();
  auto* input = engine().service<engine::Input>();
  if (input && input->backPressed()) BackPressed();
}

// Runs each frame but rewrites a text only when its number has changed. The remembered values
// start at -1, so even a balance of 0 differs and is written the first time. An unset text is
// skipped without remembering the value.
void MainMenu::showCounters() {
  const int values[3] = {PreferenceManager::GetCurrentBalance(), PreferenceManager::GetStunCounter(),
                         PreferenceManager::GetInvisibleCounter()};
  const engine::Ref<engine::Text>* texts[3] = {&CoinsValue, &stunText, &stealthText};
  for (int i = 0; i < 3; ++i) {
    if (values[i] == shownCounters_[i] || !*texts[i]) continue;
    (*texts[i])->text = std::to_string(values[i]);
    shownCounters_[i] = values[i];
  }
}

// The tests run in a fixed order and the first open layer wins, so one press closes one thing.
// With the exit panel and the level screen both open, the first press closes the exit panel and
// the next one reaches the level screen.
void MainMenu::BackPressed() {
  auto open = [](const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); };
  if (Adds::instance && Adds::instance->coversScreen()) return;  // the ad takes the key
  if (open(waitingBG)) return;                                     // the level is loading
  if (open(storyBoard)) show(storyBoard, false);
  else if (open(rewardedPanel)) HideRewardedPanel();
  else if (open(exitPanel)) BackFromExitPanel();
  else if (open(settingPanel)) BackFromSettingPanel();
  else if (open(levelScreen)) LevelScreenBack();
  else ActiveExitPanel();
}

// When closeOpenPanel() reports true, the press is used up and the level screen stays. A screen
// without an EpisodeManager is left at once.
void MainMenu::LevelScreenBack() {
  if (levelScreen)
    if (auto* panels = levelScreen->getComponent<EpisodeManager>(); panels && panels->closeOpenPanel()) return;
  LevelBackBtnPressed();
}

void MainMenu::OnPlayButtonPressed() {
  // The level screen opens before the ad is requested, so play continues the same way whether or
  // not an ad appears.
  show(levelScreen, true);
  if (Adds::instance) Adds::instance->ShowInterstitialAd();
}

void MainMenu::LevelBackBtnPressed() {
  show(mom, true);
  show(dad, true);
  show(levelScreen, false);
}

// Two separate gates: the saved unlock index, then the levels really built. With 14 levels and an
// unlock index of 15, button 15 passes the first and is stopped by the second with a log line. An
// index of 0 is also stopped there, since levels count from 1.
void MainMenu::BtnPressed(int index) {
  if (index > PreferenceManager::getLevelLockingIndex()) return;  // locked
  if (!levelExists(Constant::CurrEP, index)) {
    engine().log().write("Episode " + std::to_string(Constant::CurrEP) + " has no level " + std::to_string(index) +
                         " yet; staying in the menu");
    return;
  }
  // Saved first, so that the loading overlay tells this level's mission.
  PreferenceManager::setCurrentLevel(index);
  show(storyBoard, false);
  LoadingAndDescription();
  show(waitingBG, true);
  loadGamePlay();
}

// Reads Constant::CurrEP, so the episode must be chosen first. Outside episode 2 the description
// text is left as it is and only the cover is shown.
void MainMenu::LoadingAndDescription() {
  if (Constant::CurrEP == 2 && DescriptionText) DescriptionText->text = kExploreText;
  show(waitingBG, true);
}

void MainMenu::loadGamePlay() { loadThroughBar(Constant::SCENE::GAME_PLAY); }

void MainMenu::loadThroughBar(const std::string& scene) {
  if (loadingBar)
    loadingBar->LoadLevel(scene);
  else
    engine().loadScene(scene);
}

// Makes the episode current and checks its saved level. With 14 levels and a saved 15, the level
// is pulled back to 14, saved and accepted. With no levels built the pull-back is skipped, as it
// would save level 0; the check then fails and the previous episode is restored, so a refused tap
// changes nothing.
bool MainMenu::enterEpisode(int episode) {
  int previous = Constant::CurrEP;
  Constant::CurrEP = episode;
  int saved = PreferenceManager::getCurrentLevel();
  // A finished episode resumes at its last level (the win saved the one after it).
  if (saved > levelsIn(episode) && levelsIn(episode) > 0) {
    saved = levelsIn(episode);
    PreferenceManager::setCurrentLevel(saved);
  }
  if (levelExists(episode, saved)) return true;
  engine().log().write("Episode " + std::to_string(episode) + " has no level " + std::to_string(saved) +
                       " yet; staying in the menu");
  Constant::CurrEP = previous;
  return false;
}

// The first episode's entry plays the parents' house even after another episode was chosen.
void MainMenu::Episode1Tap() {
  if (!enterEpisode(1)) return;
  show(waitingBG, true);
  loadGamePlay();
}

void MainMenu::Episode2Tap() {
  // Sent before the check, so taps on an episode that cannot be entered are counted too.
  Constant::LogDesignEvent("MainMenu:Episode2");
  if (!enterEpisode(2)) return;
  // Used here instead of a plain show() because it also sets this episode's own description;
  // enterEpisode() has already set CurrEP, which it depends on.
  LoadingAndDescription();
  loadGamePlay();
}

void MainMenu::Episode3Tap() {
  Constant::LogDesignEvent("MainMenu:Episode3");
  if (!enterEpisode(3)) return;
  show(waitingBG, true);
  loadGamePlay();
}

// Skips enterEpisode(), so the chosen episode and the saved level are still the same when the
// player comes back from this bonus scene.
void MainMenu::ScientistTap() {
  show(waitingBG, true);
  if (DescriptionText) DescriptionText->text = kLabText;  // instead of an episode's mission
  loadThroughBar(Constant::SCENE::GAME_PLAY_SCIENTIST);
}

// The main panel and the panel opened over it are swapped, here and for the exit panel below. Each
// opening needs its matching Back call, or the main panel stays hidden.
void MainMenu::ActiveSettingPanel() {
  show(mainMenuPanel, false);
  show(settingPanel, true);
}
void MainMenu::BackFromSettingPanel() {
  show(mainMenuPanel, true);
  show(settingPanel, false);
}
void MainMenu::ActiveExitPanel() {
  show(mainMenuPanel, false);
  show(exitPanel, true);
}
void MainMenu::BackFromExitPanel() {
  show(mainMenuPanel, true);
  show(exitPanel, false);
}

void MainMenu::QuiteApplication() {
  // The platform layer gets the first say in how the program ends; the engine's own quit is used
  // when there is none.
  if (auto* platform = engine().system<engine::Platform>()) platform->quit();
  else engine().quit();
}

// Opens only while the saved flag is 0. A granted gift sets it to 1, and from then on this call
// does nothing.
void MainMenu::ShowRewardedPanel() {
  if (PreferenceManager::getRewardedVideoPlayed() == 0) show(rewardedPanel, true);
}

void MainMenu::HideRewardedPanel() {
  show(rewardedPanel, false);
  // Hidden along with the panel, so the next opening does not begin with an old message.
  show(textNotRewarded, false);
}

// The answer to the video request may come after the menu has gone, so the callbacks hold a Ref
// and test it before touching the menu. The gift itself does not depend on the menu: with 2
// charges saved, 3 are saved even if `self` is empty by then.
void MainMenu::WatchRewardedVideo() {
  auto said = [self = engine::Ref<MainMenu>(this)](const char* line) {
    if (!self || !self->textNotRewarded) return;
    if (auto* text = self->textNotRewarded->getComponent<engine::Text>()) text->text = line;
    self->textNotRewarded->setActive(true);
  };
  if (!Adds::instance) return said("No video right now. Try later!");
  Adds::instance->ShowRewardBasedVideo([self = engine::Ref<MainMenu>(this), said](Adds::RewardResult result) {
    if (result == Adds::RewardResult::Unavailable) return said("No video right now. Try later!");
    if (result == Adds::RewardResult::Closed) return said("Video closed early: no gift this time.");
    // Reached for every result other than the two handled above, so a new RewardResult value would
    // also grant the gift unless it gets its own line.
    PreferenceManager::stunCounter = PreferenceManager::GetStunCounter() + 1;
    PreferenceManager::SetStunCounter(PreferenceManager::stunCounter);
    PreferenceManager::setRewardedVideoPlayed(1);
    if (self) self->HideRewardedPanel();
  });
}

// `what` serves only the log line that tells which address is empty.
void MainMenu::openLink(const std::string& address, const char* what) {
  if (address.empty()) {
    engine().log().write(std::string("No ") + what + " address in settings/links.json");
    return;
  }
  engine::openURL(engine(), address);
}

void MainMenu::PrivacyPolicyButtonPressed() { openLink(links_.privacyPolicy, "privacy-policy"); }
void MainMenu::FaceBookButtonPressed() { openLink(links_.facebook, "Facebook"); }
void MainMenu::TwitterButtonPressed() { openLink(links_.twitter, "Twitter"); }
