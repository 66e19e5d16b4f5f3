/*
 * Silences the level when the screen is shown, then leaves it by one of several buttons. Retry
 * passes the level number on through Constant::ReplayLevel and reloads the played scene, while
 * Home waits two seconds and loads the menu. Each way out sets time back to normal pace before
 * loading.
 */
#include "game/core/LevelFail.h"

#include "game/core/Constant.h"
#include "game/core/LevelSpawner.h"
#include "game/core/OutcomeSounds.h"

void LevelFail::describe(engine::TypeBuilder<LevelFail>& t) {
  t.field("waitBG", &LevelFail::waitBG)
      .op("OnRetryPressed", &LevelFail::OnRetryPressed)
      .op("OnHomePressed", &LevelFail::OnHomePressed)
      .op("Blocky", &LevelFail::Blocky)
      .op("LoadScientistGamePlay", &LevelFail::LoadScientistGamePlay)
      .op("LoadGamePlay", &LevelFail::LoadGamePlay)
      .op("LoadMenu", &LevelFail::LoadMenu);
}

void LevelFail::onEnable() {
  BGsound = outcome::backgroundMusic(engine());
  outcome::setActive(BGsound, false);
  outcome::silenceDangerMusic(engine());
}

void LevelFail::OnRetryPressed() {
  // LevelSpawner::awake takes this number in the reloaded scene: failing level 4 stores 4, so
  // level 4 is built again whatever level is saved. The lab has no levels, so nothing is stored
  // there.
  if (!outcome::inLab(engine())) Constant::ReplayLevel = LevelSpawner::currentLevel;
  if (waitBG) waitBG->setActive(true);
  LoadGamePlay();
}

void LevelFail::OnHomePressed() {
  outcome::setActive(BGsound, true);
  if (waitBG) waitBG->setActive(true);
  outcome::restoreTime(engine());
  invoke("LoadMenu", 2);
}

void LevelFail::Blocky() {
  outcome::restoreTime(engine());
  engine().loadScene(Constant::SCENE::GAME_PLAY);
}

void LevelFail::LoadScientistGamePlay() {
  outcome::restoreTime(engine());
  engine().loadScene(Constant::SCENE::GAME_PLAY_SCIENTIST);
}

void LevelFail::LoadGamePlay() {
  outcome::restoreTime(engine());
  // False means there was no loading bar and the scene was requested directly, so the screen
  // switches itself off.
  if (!outcome::loadBehind(engine(), waitBG, outcome::playedScene(engine()))) gameObject().setActive(false);
}

void LevelFail::LoadMenu() { outcome::loadBehind(engine(), waitBG, Constant::SCENE::MAIN_MENU); }
