// The HUD's win, fail and pause sequences and what they freeze.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/platform/SimulatedAds.h"
#include "game/ads/Adds.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"
#include "game/player/Controller3DExample.h"
#include "game/ui/hud/HUD.h"
#include "game_test_support.h"

namespace {

// Calls the HUD's outcome and pause methods in a loaded fixture scene, lets game time pass and
// reads the result from which objects the scene still finds. Each case builds its own Level and
// loads the scene before using the HUD; hud stays null until start() has run. Episode and saved
// level live outside Level, so a case sets them between construction and start().
struct Level : gametest::FullGame {
  Level() : FullGame("hud", PRANKHOUSE_TEST_FIXTURES "/game/enemy") {}
  void start() {
    load("Play");
    run(0.2f);
    hud = e.findObjectOfType<HUD>();
  }
  // False for a switched-off object and equally for a misspelt path, since find() returns null for
  // both.
  bool shown(const char* path) { return e.find(path) != nullptr; }
  HUD* hud = nullptr;
};

TEST(Hud, WinningFreezesEverythingOnceAndCannotBeUndoneByAFail) {
  Level l;
  l.start();
  // Makes sure a second camera exists before the win; without it the count of one below would
  // prove nothing.
  auto* extraCamera = l.e.find("Extra Camera");
  ASSERT_NE(extraCamera, nullptr);
  l.hud->ShowLevelWin();
  EXPECT_TRUE(l.hud->isLevelWon);
  EXPECT_TRUE(l.shown("Canvas/HUD/LevelWin"));
  EXPECT_FALSE(l.shown("Canvas/HUD/Items"));
  EXPECT_FALSE(l.shown("Canvas/HUD/Joystick"));
  EXPECT_FALSE(l.shown("Mom"));
  EXPECT_EQ(l.e.find("Player")->getComponent<Controller3DExample>()->movementSpeed, 0);
  // Only the main camera is left running.
  std::vector<engine::Camera*> cameras = l.e.findObjectsOfType<engine::Camera>();
  ASSERT_EQ(cameras.size(), 1u);
  EXPECT_TRUE(cameras[0]->gameObject().compareTag("MainCamera"));
  EXPECT_EQ(std::string(l.hud->outcome()), "won");

  // Closed by hand, so that a repeated win which still did its work would show by opening it
  // again.
  l.hud->LevelWinScreen->setActive(false);
  l.hud->ShowLevelWin();  // a second reaction finishing changes nothing
  EXPECT_FALSE(l.shown("Canvas/HUD/LevelWin"));
  l.hud->LevelFailed(0);
  l.run(0.5f);
  EXPECT_FALSE(l.shown("Canvas/HUD/LevelFail"));
  EXPECT_EQ(std::string(l.hud->outcome()), "won");
}

// A prank's delayed win that lands while a catch's fail screen is still waiting: the win stands and
// the fail screen never opens over it.
TEST(Hud, AWinDuringTheFailDelayKeepsTheFailScreenAway) {
  Level l;
  l.start();
  // The win lands 1 s into the 4 s delay, and the next run ends at 5 s, past the moment the fail
  // screen was due.
  l.hud->LevelFailed(4);
  l.run(1);
  l.hud->ShowLevelWin();
  l.run(4);
  EXPECT_TRUE(l.shown("Canvas/HUD/LevelWin"));
  EXPECT_FALSE(l.shown("Canvas/HUD/LevelFail"));
  EXPECT_EQ(std::string(l.hud->outcome()), "won");
}

TEST(Hud, TheFailScreenFollowsAfterItsDelayOfGameTime) {
  struct Case {
    float delay;
    float shownBy;
  };
  // With no delay the screen must show within 1/30 s; with 4 s it must be absent at 3.9 s and
  // there by 4.05 s.
  for (Case k : {Case{0, 1 / 30.f}, Case{4, 4.05f}}) {
    Level l;
    l.start();
    l.hud->LevelFailed(k.delay);
    // Checked before any time passes: the outcome and Mom's halt are immediate, and only the
    // screen waits.
    EXPECT_EQ(std::string(l.hud->outcome()), "failed");
    EXPECT_FALSE(l.e.find("Mom")->getComponent<engine::NavMeshAgent>()->enabled());
    if (k.delay > 0) {
      l.run(k.delay - 0.1f);
      EXPECT_FALSE(l.shown("Canvas/HUD/LevelFail")) << k.delay;
    }
    l.run(k.shownBy - (k.delay > 0 ? k.delay - 0.1f : 0));
    EXPECT_TRUE(l.shown("Canvas/HUD/LevelFail")) << k.delay;
  }
}

TEST(Hud, PauseIsRefusedWhileAnOutcomeScreenShows) {
  Level l;
  l.start();
  l.hud->OnPausePressed();
  EXPECT_TRUE(l.shown("Canvas/HUD/Pause"));
  EXPECT_FALSE(l.shown("Canvas/HUD/Joystick"));
  l.hud->PauseScreen->setActive(false);
  l.hud->ShowLevelWin();
  l.hud->OnPausePressed();
  EXPECT_FALSE(l.shown("Canvas/HUD/Pause"));
}

TEST(Hud, LosingWindowFocusOpensThePauseScreen) {
  Level l;
  l.start();
  l.e.service<engine::Input>()->focusChanged(false);
  l.run(2 / 60.f);
  EXPECT_TRUE(l.shown("Canvas/HUD/Pause"));
}

// Nobody sees an ad in a window without focus: the pause that focus loss opens shows none, while
// the pause button's does.
TEST(Hud, ThePauseThatFocusLossOpensShowsNoAd) {
  Level l;
  l.start();
  engine::SceneObject* holder = l.e.createObject("Adds");
  holder->addComponent<Adds>();
  l.run(1.2f);  // the first interstitial loads
  auto* ads = l.e.system<engine::SimulatedAds>();
  ASSERT_NE(ads, nullptr);
  l.e.service<engine::Input>()->focusChanged(false);
  l.run(2 / 60.f);
  ASSERT_TRUE(l.shown("Canvas/HUD/Pause"));
  EXPECT_FALSE(ads->coversScreen());
  // Focus returns and the screen is closed first, so the second pause comes from the button alone.
  l.e.service<engine::Input>()->focusChanged(true);
  l.e.find("Canvas/HUD/Pause")->setActive(false);  // resumed
  l.hud->OnPausePressed();
  EXPECT_TRUE(ads->coversScreen());
}

TEST(Hud, TheEpisodeTwoFlashBelongsToItsListedLevels) {
  struct Case {
    int episode;
    int level;
    bool flash;
  };
  // Level 2 appears under episodes 2 and 1 with opposite results: the level number alone does not
  // bring the flash.
  for (Case k : {Case{2, 2, true}, Case{2, 5, true}, Case{2, 8, true}, Case{2, 3, false}, Case{2, 9, false},
                 Case{1, 2, false}, Case{3, 1, false}}) {
    Level l;
    Constant::CurrEP = k.episode;
    PreferenceManager::setCurrentLevel(k.level);
    l.start();
    ASSERT_NE(l.hud, nullptr);
    l.hud->ShowLevelWin();
    EXPECT_EQ(l.shown("Canvas/HUD/Flash"), k.flash) << "episode " << k.episode << " level " << k.level;
  }
}

TEST(Hud, TheJoystickIsToggledFourTimesAfterStartAndEndsAsTheSceneHadIt) {
  Level l;
  // Loads without start(), whose 0.2 s would run past the toggles that the loop records frame by
  // frame.
  l.load("Play");
  engine::SceneObject* joystick = l.e.find("Canvas/HUD/Joystick");
  ASSERT_NE(joystick, nullptr);
  std::vector<bool> seen;
  for (int i = 0; i < 6; ++i) {
    l.run(1 / 60.f);
    seen.push_back(joystick->activeSelf());
  }
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true, true, true}));
  EXPECT_EQ(l.e.findObjectOfType<HUD>()->resetTries, 4);
}

}  // namespace
