/*
 * Drives the screen shown when a level is won. Enabling it decides whether Next is offered, quiets
 * the music and voices, saves progress outside the lab and takes the controls away. Each button
 * then restores time, raises a waiting cover and schedules a load by name; Next and Retry reload
 * the played scene, Home goes to the main menu. The music object found on enabling is kept so that
 * Next and Retry can switch it on again.
 */
#include "game/core/LevelComplete.h"

#include "engine/audio/AudioSource.h"
#include "game/core/Constant.h"
#include "game/core/LevelSpawner.h"
#include "game/core/OutcomeSounds.h"
#include "game/core/PreferenceManager.h"
#include "game/interaction/LevelSwitches.h"
#include "game/ui/hud/HUD.h"

void LevelComplete::describe(engine::TypeBuilder<LevelComplete>& t) {
  t.field("waitBG", &LevelComplete::waitBG)
      .field("waitHome", &LevelComplete::waitHome)
      .field("nextBtn", &LevelComplete::nextBtn)
      .required()
      .field("episodeComplete", &LevelComplete::episodeComplete)
      .field("rateUs", &LevelComplete::rateUs)
      .field("replayBtn", &LevelComplete::replayBtn)
      .field("rewardTxt", &LevelComplete::rewardTxt)
      .field("loadLevel", &LevelComplete::loadLevel)
      .op("OnNextPressed", &LevelComplete::OnNextPressed)
      .op("OnRetryPressed", &LevelComplete::OnRetryPressed)
      .op("OnHomePressed", &LevelComplete::OnHomePressed)
      .op("LoadGamePlay", &LevelComplete::LoadGamePlay)
      .op("LoadMenu", &LevelComplete::LoadMenu);
}

bool LevelComplete::hasNextLevel() const {
  auto* spawner = engine().findObjectOfType<LevelSpawner>();
  // Levels count from 1: with 10 levels, level 9 has a next one and level 10 has none. A scene
  // without a spawner counts as having one, so its episode is not marked complete.
  return !spawner || Constant::CurrLevel < static_cast<int>(spawner->getLevels().size());
}

void LevelComplete::onEnable() {
  if (outcome::inLab(engine())) {
    if (nextBtn) nextBtn->setActive(false);  // the lab has no next level and saves no progress
  } else if (!hasNextLevel()) {
    hideNext();
    if (episodeComplete) episodeComplete->setActive(true);
    PreferenceManager::setEpisodeComplete(Constant::CurrEP);
  }
  BGsound = outcome::backgroundMusic(engine());
  outcome::silenceDangerMusic(engine());
  outcome::setActive(BGsound, false);
  if (engine::SceneObject* adult = engine().findWithTag(Constant::TAG::ENEMY))
    if (auto* voice = adult->getComponent<engine::AudioSource>()) voice->setVolume(0);
  if (engine::SceneObject* child = engine().findWithTag(Constant::TAG::PLAYER))
    if (auto* voice = child->getComponent<engine::AudioSource>()) voice->setVolume(0);

  if (!outcome::inLab(engine())) saveProgress();
  if (engine::SceneObject* badge = engine().findWithTag("EnabledImg")) badge->setActive(false);
  if (engine::SceneObject* hudObject = engine().findWithTag(Constant::TAG::HUD))
    if (auto* hud = hudObject->getComponent<HUD>()) hud->disableCountrols();
}

// The last level's card: Next's own DisableNext lifts Retry and Home into its place as it takes it
// away; a Next without one just goes.
void LevelComplete::hideNext() {
  if (!nextBtn) return;
  // Enabling the component is what sets it off, so one that is already enabled could not be
  // started this way and the button is simply hidden.
  if (auto* lift = nextBtn->getComponent<DisableNext>(); lift && !lift->enabled())
    lift->setEnabled(true);
  else
    nextBtn->setActive(false);
}

void LevelComplete::saveProgress() {
  Constant::levelValue = PreferenceManager::getLevelLockingIndex();
  // The lock index moves only when the furthest level is won. With the index at 3, winning level 3
  // makes it 4, while winning level 1 again leaves it at 3; the current level still becomes 2 in
  // that case.
  if (Constant::CurrLevel >= Constant::levelValue) {
    ++Constant::levelValue;
    PreferenceManager::setLevelLockingIndex(Constant::levelValue);
  }
  PreferenceManager::setCurrentLevel(Constant::CurrLevel + 1);
}

void LevelComplete::OnNextPressed() {
  outcome::showInterstitial();
  outcome::setActive(BGsound, true);
  outcome::restoreTime(engine());
  if (waitBG) waitBG->setActive(true);
  Constant::Count = 1;
  invoke("LoadGamePlay", 0);
}

void LevelComplete::OnRetryPressed() {
  outcome::setActive(BGsound, true);
  // Notes which level to replay before the scene loads; the lab has no level number to carry over.
  if (!outcome::inLab(engine())) Constant::ReplayLevel = LevelSpawner::currentLevel;
  if (waitBG) waitBG->setActive(true);
  outcome::restoreTime(engine());
  invoke("LoadGamePlay", 0);
  outcome::showInterstitial();
}

void LevelComplete::OnHomePressed() {
  outcome::showInterstitial();
  if (waitHome) waitHome->setActive(true);
  Constant::Count = 1;
  outcome::restoreTime(engine());
  // The cover stays up for two seconds before the menu loads, and the background music is not
  // switched back on as it is for the other buttons.
  invoke("LoadMenu", 2);
}

// Behind a loading bar the screen stays up under its cover until the next scene takes over.
void LevelComplete::LoadGamePlay() {
  // A false result means no loading bar took over, so the screen removes itself.
  if (!outcome::loadBehind(engine(), waitBG, outcome::playedScene(engine()))) gameObject().setActive(false);
}

void LevelComplete::LoadMenu() {
  outcome::showInterstitial();
  outcome::loadBehind(engine(), waitHome, Constant::SCENE::MAIN_MENU);
}
