// Saved progress and the shared constants.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/prefs/KeyValueStore.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"
#include "game/core/SingeltonBase.h"
#include "game_test_support.h"

namespace {

// Checks that progress written through PreferenceManager reads back correctly: by episode, at the
// limits of its ranges, after a failed save and after a restart, along with the shared constants,
// event logging and the one-instance base class. PreferenceManager and Constant are used through
// static members backed by the running engine's store, so each test first sets up an engine,
// directly or inside a GameFixture. Where a test builds the engine by hand, it calls
// game::resetStatics() afterwards, so that no value from an earlier run answers for the store.
TEST(CoreProgress, FreshInstallationDefaults) {
  gametest::GameFixture f("defaults");
  struct Case {
    int value;
    int expected;
    const char* what;
  };
  // Stored values and working copies are separate and may start apart: the invisible counter is
  // stored as 100 while its working copy begins at 2.
  for (Case c : {Case{PreferenceManager::getCurrentLevel(), 1, "current level"},
                 Case{PreferenceManager::getLevelLockingIndex(), 1, "locking index"},
                 Case{PreferenceManager::GetStunCounter(), 2, "stun counter"},
                 Case{PreferenceManager::GetInvisibleCounter(), 100, "invisible counter"},
                 Case{PreferenceManager::stunCounter, 2, "stun working copy"},
                 Case{PreferenceManager::invisibleCounter, 2, "invisible working copy"},
                 Case{PreferenceManager::getBackwardTutorialValue(), 1, "backward tutorial"},
                 Case{PreferenceManager::getDoorUnlockTutorial(), 1, "door unlock tutorial"},
                 Case{PreferenceManager::getKeyTutorialValue(), 0, "key tutorial"},
                 Case{PreferenceManager::GetCurrentBalance(), 100, "balance"},
                 Case{PreferenceManager::currentBalance(), 100, "balance working value"},
                 Case{PreferenceManager::getCoins(), 50, "coins"},
                 Case{Constant::CurrEP, 0, "episode"},
                 Case{Constant::HintCount, -1, "hint count"},
                 Case{Constant::Count, 1, "assistant count"}}) {
    EXPECT_EQ(c.value, c.expected) << c.what;
  }
}

// Episodes 0 and 1 share the key "Level0", while episode 3 has "Level3". So a 7 saved in episode 1
// is read back in episode 0, and an episode never played still starts at level 1.
TEST(CoreProgress, EachEpisodeKeepsItsOwnCurrentLevelAndFirstEpisodeIsZeroOrOne) {
  gametest::GameFixture f("episodes");
  Constant::CurrEP = 1;
  PreferenceManager::setCurrentLevel(7);
  // Read straight from the store with -1 as the fallback, so a value saved under another key would
  // show.
  EXPECT_EQ(f.e.prefs().getInt("Level0", -1), 7);
  Constant::CurrEP = 0;
  EXPECT_EQ(PreferenceManager::getCurrentLevel(), 7);
  Constant::CurrEP = 3;
  EXPECT_EQ(PreferenceManager::getCurrentLevel(), 1);
  PreferenceManager::setCurrentLevel(2);
  EXPECT_EQ(f.e.prefs().getInt("Level3", -1), 2);
}

TEST(CoreProgress, LevelsAboveFourteenAreIgnored) {
  gametest::GameFixture f("cap");
  PreferenceManager::setCurrentLevel(14);
  EXPECT_EQ(PreferenceManager::getCurrentLevel(), 14);
  // One above the highest level: the write is dropped without an error and 14 stays.
  PreferenceManager::setCurrentLevel(15);
  EXPECT_EQ(PreferenceManager::getCurrentLevel(), 14);
}

TEST(CoreProgress, FlagsCountOnlyOneAndStunCounterMarksItsTutorial) {
  gametest::GameFixture f("flags");
  // Only a stored 1 means yes; 2 reads as not rated.
  f.e.prefs().setInt("HAS_RATED", 2);
  EXPECT_FALSE(PreferenceManager::getHasRated());
  PreferenceManager::setHasRated();
  EXPECT_TRUE(PreferenceManager::getHasRated());
  EXPECT_FALSE(PreferenceManager::getStunGunTutorial());
  // Setting the counter marks the stun gun tutorial as done whatever the count, even 0.
  PreferenceManager::SetStunCounter(0);
  EXPECT_TRUE(PreferenceManager::getStunGunTutorial());
  EXPECT_EQ(PreferenceManager::GetStunCounter(), 0);
  PreferenceManager::AddCoins(5);
  // subCoins adds its argument, so spending takes a negative number: 50 + 5 - 3 = 52.
  PreferenceManager::subCoins(-3);
  EXPECT_EQ(PreferenceManager::getCoins(), 52);
}

// A setting outside its range falls back to its default, not to the nearest limit: a music volume
// of 5000 reads as 80, not 100. Zero is a valid volume but not a valid look sensitivity.
TEST(CoreProgress, SettingsOutOfRangeReadAsTheirDefaultsButCountersKeepTheirValues) {
  gametest::GameFixture f("settings-range");
  engine::KeyValueStore& store = f.e.prefs();
  struct Case {
    const char* key;
    int stored;
    int (*get)();
    int expected;
  };
  // Turns the bool into an int so that it fits the table's getter type; the + at its uses makes
  // the lambda a plain function pointer.
  auto invertY = [] { return PreferenceManager::getInvertY() ? 1 : 0; };
  for (Case c : {Case{PreferenceManager::LOOK_SENSITIVITY, 0, PreferenceManager::getLookSensitivity, 100},
                 Case{PreferenceManager::LOOK_SENSITIVITY, -40, PreferenceManager::getLookSensitivity, 100},
                 Case{PreferenceManager::LOOK_SENSITIVITY, 1000000, PreferenceManager::getLookSensitivity, 100},
                 Case{PreferenceManager::LOOK_SENSITIVITY, 250, PreferenceManager::getLookSensitivity, 250},
                 Case{PreferenceManager::MUSIC_VOLUME, 5000, PreferenceManager::getMusicVolume, 80},
                 Case{PreferenceManager::MUSIC_VOLUME, 0, PreferenceManager::getMusicVolume, 0},
                 Case{PreferenceManager::EFFECTS_VOLUME, -1, PreferenceManager::getEffectsVolume, 100},
                 Case{PreferenceManager::VOICE_VOLUME, 101, PreferenceManager::getVoiceVolume, 100},
                 Case{PreferenceManager::INVERT_Y, 7, +invertY, 0},
                 Case{PreferenceManager::INVERT_Y, 1, +invertY, 1},
                 // Counters and balances keep what they hold, negatives too.
                 Case{Constant::Currency, -30, PreferenceManager::getCoins, -30},
                 Case{PreferenceManager::STUN_COUNTER, -2, PreferenceManager::GetStunCounter, -2}}) {
    // Written directly to the store, past PreferenceManager's setters, so that only the reading
    // side can correct it.
    store.setInt(c.key, c.stored);
    EXPECT_EQ(c.get(), c.expected) << c.key << " stored as " << c.stored;
  }
}

TEST(CoreProgress, AFailedSaveIsSaidOnceAndTheGameGoesOn) {
  const std::string blocker = gametest::freshDataDir("save-blocked", false);
  // An ordinary file takes the folder's path, so nothing can be saved beneath it. The temporary
  // stream closes at the end of its statement, before the engine is given the path.
  std::filesystem::remove_all(blocker);
  std::ofstream(blocker) << "a file where the data folder should be";  // like --data-dir naming a file
  engine::EngineOptions o;
  o.dataDir = blocker;
  engine::Engine e(o);
  game::resetStatics();
  ::testing::internal::CaptureStderr();
  PreferenceManager::setLevelLockingIndex(3);
  PreferenceManager::setLevelLockingIndex(4);
  PreferenceManager::SetStunCounter(1);
  std::string said = ::testing::internal::GetCapturedStderr();
  // Three saves are tried, yet the log may hold the message only once.
  EXPECT_EQ(e.log().count("Saving progress failed"), 1);
  EXPECT_NE(said.find("Saving progress failed: cannot save to " + blocker), std::string::npos) << said;
  // Searches again from just past the first "failed"; finding nothing means that stderr got the
  // message only once too.
  EXPECT_EQ(said.find("Saving progress failed", said.find("failed") + 1), std::string::npos) << said;
  EXPECT_EQ(PreferenceManager::getLevelLockingIndex(), 4);  // kept for this run
  std::filesystem::remove(blocker);
}

// The inner block closes the first engine before a second one opens the same folder. Only the
// folder's path is carried out of it.
TEST(CoreProgress, ProgressSurvivesARestart) {
  std::string dir;
  {
    gametest::GameFixture f("restart");
    dir = f.dataDir;
    PreferenceManager::setLevelLockingIndex(4);
    PreferenceManager::SetCurrentBalance(70);
  }
  engine::EngineOptions o;
  o.dataDir = dir;
  engine::Engine again(o);
  // Forgets the first run's working values, so the 4 and the 70 below have to come from the saved
  // data.
  game::resetStatics();
  EXPECT_EQ(PreferenceManager::getLevelLockingIndex(), 4);
  EXPECT_EQ(PreferenceManager::currentBalance(), 70);
}

TEST(CoreProgress, DesignEventsAreLogged) {
  gametest::GameFixture f("events");
  Constant::LogDesignEvent("Tutorial:Step1");
  Constant::LogProgressionEvent("MainMenu:Episode2");
  EXPECT_TRUE(f.e.log().contains("event Is:: Tutorial:Step1"));
  EXPECT_TRUE(f.e.log().contains("event Is:: MainMenu:Episode2"));
  // Two names for one tag: their text must stay equal.
  EXPECT_STREQ(Constant::TAG::MANAGER, Constant::TAG::Manager);
}

class SharedThing : public SingeltonBase<SharedThing> {};

// Covers both ways to an instance: with none in the scene, Instance() creates one that outlives
// scene loads; with some there, it returns the first created.
TEST(CoreSingleton, FindsOrCreatesOneSurvivingInstance) {
  gametest::GameFixture f("singleton");
  f.e.types().add<SharedThing>("SharedThing");
  // The remembered instance is static and could stem from an earlier engine, so it is dropped
  // before the first call.
  SharedThing::resetInstance();
  SharedThing* made = SharedThing::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(SharedThing::Instance(), made);
  EXPECT_TRUE(made->gameObject().survivesSceneLoad());
  EXPECT_EQ(f.e.findObjectsOfType<SharedThing>().size(), 1u);

  // Two in the scene: the first created wins, the second stays but is never returned.
  SharedThing::resetInstance();
  f.e.destroy(&made->gameObject());
  // Gives the engine a frame to carry out the removal, so that the search below meets just the two
  // new objects.
  f.e.frame(1 / 60.f);
  auto* first = f.e.createObject("One")->addComponent<SharedThing>();
  auto* second = f.e.createObject("Two")->addComponent<SharedThing>();
  EXPECT_EQ(SharedThing::Instance(), first);
  f.e.frame(1 / 60.f);
  EXPECT_TRUE(second->isActiveAndEnabled());
  // Drops the static pointer while the fixture's engine still exists, so that it does not outlast
  // the object it points to.
  SharedThing::resetInstance();
}

}  // namespace
