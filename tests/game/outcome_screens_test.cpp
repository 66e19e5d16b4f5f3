// Winning through the End volume, the level-complete, level-fail and pause screens and their
// buttons, on a small game-play scene with three level templates and a menu scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/ui/Widgets.h"
#include "game/core/Constant.h"
#include "game/core/LevelSpawner.h"
#include "game/core/LevelWin.h"
#include "game/core/PreferenceManager.h"
#include "game/ui/hud/HUD.h"
#include "game_test_support.h"

namespace {

struct OutcomeFixture : ::testing::Test {
  gametest::FullGame g{"outcome", PRANKHOUSE_TEST_FIXTURES "/game/outcome"};

  void SetUp() override {
    ASSERT_TRUE(g.load("GamePlay"));
    g.run(0.3f);
  }
  // By path from an active root, shown or not.
  engine::SceneObject* lookUp(const std::string& path) {
    auto slash = path.find('/');
    engine::SceneObject* o = g.e.find(path.substr(0, slash));
    if (o && slash != std::string::npos) o = o->findChild(path.substr(slash + 1));
    return o;
  }
  engine::SceneObject* object(const std::string& path) {
    engine::SceneObject* o = lookUp(path);
    EXPECT_TRUE(o) << path;
    return o;
  }
  bool active(const std::string& path) {
    engine::SceneObject* o = lookUp(path);
    return o && o->activeInHierarchy();
  }
  HUD& hud() { return *object("Canvas/HUD")->getComponent<HUD>(); }
  bool press(const std::string& path) { return object(path)->getComponent<engine::Button>()->click(); }
  engine::AudioSource& source(const char* path) { return *object(path)->getComponent<engine::AudioSource>(); }
  // Frames of real time, also while game time is stopped.
  void runFrames(int n) {
    for (int i = 0; i < n; ++i) g.e.frame(1 / 60.f);
  }
};

TEST_F(OutcomeFixture, ReachingTheEndWinsAfterTwoSecondsAndSavesProgress) {
  object("Player")->transform().setPosition(object("Level1(Clone)/End")->transform().position());
  g.run(1.5f);
  EXPECT_FALSE(active("Canvas/HUD/LevelWin"));
  EXPECT_FALSE(active("Level1(Clone)/Effects"));
  g.run(1);
  EXPECT_STREQ(hud().outcome(), "won");
  EXPECT_TRUE(active("Canvas/HUD/LevelWin"));
  EXPECT_TRUE(active("Canvas/HUD/LevelWin/Next"));
  EXPECT_EQ(PreferenceManager::getLevelLockingIndex(), 2);
  EXPECT_EQ(PreferenceManager::getCurrentLevel(), 2);
  EXPECT_FALSE(active("Music"));
  EXPECT_FALSE(source("Danger").enabled());
}

// Progress saved as the screen opens: the episode's own locking index rises only past the highest
// level reached (the other episodes' indexes stay), the current level stops at 14, and the last
// level has no Next.
TEST_F(OutcomeFixture, CompletingALevelRaisesTheLockOnlyAtTheTop) {
  struct Case {
    int episode, level, lock;
    int lockAfter, currentAfter;
    bool next;
  } cases[] = {
      {1, 2, 5, 5, 3, true},
      {1, 5, 5, 6, 6, false},   // past the episode's three levels
      {1, 14, 14, 15, 14, false},
      {3, 4, 4, 5, 5, false},   // episode 3 keeps a lock of its own
      {2, 3, 3, 4, 4, false},
      {0, 1, 1, 2, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("episode " + std::to_string(c.episode) + " level " + std::to_string(c.level));
    Constant::CurrEP = 0;
    PreferenceManager::setCurrentLevel(1);  // a level the fixture has
    ASSERT_TRUE(g.load("GamePlay"));
    g.run(0.1f);
    Constant::CurrEP = c.episode;
    Constant::CurrLevel = c.level;
    PreferenceManager::setLevelLockingIndex(c.lock);
    PreferenceManager::setCurrentLevel(c.level);
    const char* keys[] = {"LevelLocked", "LevelLocked2", "LevelLocked3"};
    const char* own = keys[c.episode <= 1 ? 0 : c.episode - 1];
    for (const char* key : keys)
      if (key != own) g.e.prefs().setInt(key, 9);
    hud().ShowLevelWin();
    EXPECT_EQ(PreferenceManager::getLevelLockingIndex(), c.lockAfter);
    EXPECT_EQ(g.e.prefs().getInt(own, 0), c.lockAfter);
    for (const char* key : keys)
      if (key != own) {
        EXPECT_EQ(g.e.prefs().getInt(key, 0), 9) << key;
      }
    EXPECT_EQ(PreferenceManager::getCurrentLevel(), c.currentAfter);
    EXPECT_EQ(active("Canvas/HUD/LevelWin/Next"), c.next);
  }
}

TEST_F(OutcomeFixture, RetryReplaysTheLevelAndNextBuildsTheFollowingOne) {
  struct Case {
    const char* button;
    const char* levelBuilt;
    int level;
  } cases[] = {{"Canvas/HUD/LevelWin/Retry", "Level1(Clone)", 1}, {"Canvas/HUD/LevelWin/Next", "Level2(Clone)", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(g.load("GamePlay"));
    g.run(0.1f);
    ASSERT_EQ(Constant::CurrLevel, 1);
    hud().ShowLevelWin();
    ASSERT_EQ(PreferenceManager::getCurrentLevel(), 2);
    ASSERT_TRUE(press(c.button));
    g.run(0.2f);
    EXPECT_EQ(g.e.sceneName(), "GamePlay");
    EXPECT_EQ(Constant::CurrLevel, c.level);
    EXPECT_TRUE(active(c.levelBuilt));
    EXPECT_TRUE(active("Music"));
    EXPECT_FALSE(active("Canvas/HUD/LevelWin"));
    PreferenceManager::setCurrentLevel(1);
  }
}

TEST_F(OutcomeFixture, FailRetryRebuildsTheSameLevelWhateverIsSaved) {
  hud().LevelFailed(0);
  g.run(0.1f);
  ASSERT_TRUE(active("Canvas/HUD/LevelFail"));
  EXPECT_FALSE(active("Music"));
  PreferenceManager::setCurrentLevel(3);
  ASSERT_TRUE(press("Canvas/HUD/LevelFail/Retry"));
  g.run(0.2f);
  EXPECT_EQ(Constant::CurrLevel, 1);
  EXPECT_TRUE(active("Level1(Clone)"));
}

// A win that comes during the caught shot stands; once the caught card is up, a prank's delayed
// win no longer turns the lost level round.
TEST_F(OutcomeFixture, AWinDuringTheCaughtShotStandsButNotOnceTheCaughtCardIsUp) {
  hud().LevelFailed(2);
  g.run(0.5f);
  hud().ShowLevelWin();
  g.run(2);
  EXPECT_TRUE(active("Canvas/HUD/LevelWin"));
  EXPECT_FALSE(active("Canvas/HUD/LevelFail"));
}

TEST_F(OutcomeFixture, ACaughtLevelIsNotWonByALaterReaction) {
  hud().LevelFailed(0);
  g.run(0.1f);
  ASSERT_TRUE(active("Canvas/HUD/LevelFail"));
  hud().ShowLevelWin();
  g.run(0.1f);
  EXPECT_FALSE(active("Canvas/HUD/LevelWin"));
  EXPECT_FALSE(hud().isLevelWon);
}

// Whatever stopped or sped up time (a win in a paused moment, a reaction at triple speed), every
// button that leaves the level runs time at normal pace first, and its load happens.
TEST_F(OutcomeFixture, EveryLeavingButtonRestoresTimeBeforeItsLoad) {
  struct Case {
    const char* screen;
    const char* button;
    const char* scene;
  } cases[] = {
      {"LevelWin", "Next", "GamePlay"}, {"LevelWin", "Retry", "GamePlay"}, {"LevelWin", "Home", "Menu"},
      {"LevelFail", "Retry", "GamePlay"}, {"LevelFail", "Home", "Menu"},   {"Pause", "Home", "Menu"},
  };
  for (float scale : {0.f, 3.f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.screen) + "/" + c.button + " at time scale " + std::to_string(scale));
      PreferenceManager::setCurrentLevel(1);  // a level the fixture has
      ASSERT_TRUE(g.load("GamePlay"));
      g.e.time().timeScale = 1;
      g.run(0.1f);
      std::string screen = std::string("Canvas/HUD/") + c.screen;
      object(screen)->setActive(true);
      g.e.time().timeScale = scale;
      ASSERT_TRUE(press(screen + "/" + c.button));
      EXPECT_EQ(g.e.time().timeScale, 1);
      runFrames(150);
      EXPECT_EQ(g.e.sceneName(), c.scene);
      EXPECT_EQ(g.e.time().timeScale, 1);
    }
  }
}

TEST_F(OutcomeFixture, PauseStopsTimeAndResumeLeavesTheDangerMusicOff) {
  auto* input = g.e.service<engine::Input>();
  input->tapKey(engine::Key::P);
  runFrames(2);
  ASSERT_TRUE(active("Canvas/HUD/Pause"));
  EXPECT_EQ(g.e.time().timeScale, 0);
  EXPECT_EQ(source("Music").volume(), 0);
  EXPECT_FALSE(source("Danger").enabled());
  EXPECT_FALSE(active("Canvas/HUD/Items"));
  double before = g.e.time().time;
  runFrames(30);
  EXPECT_EQ(g.e.time().time, before);

  input->tapKey(engine::Key::P);  // the same key resumes
  runFrames(2);
  EXPECT_FALSE(active("Canvas/HUD/Pause"));
  EXPECT_EQ(g.e.time().timeScale, 1);
  EXPECT_EQ(source("Music").volume(), 1);
  EXPECT_FALSE(source("Danger").enabled());
  EXPECT_TRUE(active("Canvas/HUD/Items"));
  EXPECT_TRUE(active("Canvas/HUD/Joystick"));
}

TEST_F(OutcomeFixture, PauseIsRefusedOnTheOutcomeScreens) {
  hud().ShowLevelWin();
  press("Canvas/HUD/PauseButton");
  EXPECT_FALSE(active("Canvas/HUD/Pause"));
}

// The pause button leaves with the other play controls: from the caught shot on and under the win card.
TEST_F(OutcomeFixture, ThePauseButtonHidesOnceTheLevelIsDecided) {
  for (bool won : {true, false}) {
    SCOPED_TRACE(won ? "won" : "caught");
    SetUp();
    ASSERT_TRUE(active("Canvas/HUD/PauseButton"));
    if (won) hud().ShowLevelWin();
    else hud().LevelFailed(2);
    EXPECT_FALSE(active("Canvas/HUD/PauseButton"));
  }
}

TEST_F(OutcomeFixture, LevelWinObjectWinsFiveSecondsAfterItIsSwitchedOn) {
  engine::SceneObject* reaction = g.e.createObject("Reaction");
  reaction->setActive(false);
  reaction->addComponent<LevelWin>();
  reaction->setActive(true);
  g.run(4.8f);
  EXPECT_STREQ(hud().outcome(), "none");
  g.run(0.4f);
  EXPECT_STREQ(hud().outcome(), "won");
}

}  // namespace
