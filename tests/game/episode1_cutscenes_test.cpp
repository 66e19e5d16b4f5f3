// The scripted moments of episode 1 as they play in the shipped game-play scene, each checked
// against its timetable: what shows and when, the sounds on the audio timeline, and play going on
// afterwards with the adults on their rounds. Times count from the opening flight's end (or from
// the child's action that starts the scene).
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Widgets.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"
#include "game/enemy/WayPointMovement.h"
#include "game/player/Controller3DExample.h"
#include "game/ui/hud/HUD.h"
#include "game_test_support.h"

namespace {

struct Episode1Scene : gametest::FullGame {
  explicit Episode1Scene(int level)
      : FullGame("ep1-cutscenes-" + std::to_string(level), PRANKHOUSE_SOURCE_ASSETS) {
    Constant::CurrEP = 1;
    // A player who has been through level 1: its lessons do not come back here.
    PreferenceManager::setRotateTutorialValue(1);
    PreferenceManager::setForwardTutorialValue(1);
    PreferenceManager::setKeyTutorialValue(1);
    PreferenceManager::setHideTutorialPlayed();
    PreferenceManager::setDoorUnlockTutorial(1);
    PreferenceManager::setCurrentLevel(level);
    EXPECT_TRUE(load("GamePlay"));
    prefix = "Level" + std::to_string(level) + "(Clone)/";
  }
  // Plays until the opening flight has landed, closing the lessons it opens; the time it landed.
  double flyIn() {
    for (int i = 0; i < 60 * 40 && (e.findWithTag("CineCam") || e.time().time < 0.2); ++i) {
      closeLessons();
      e.frame(1 / 60.f);
    }
    EXPECT_FALSE(e.findWithTag("CineCam")) << "the opening flight never landed";
    return e.time().time;
  }
  void closeLessons() {
    for (const char* ok : {"RadarTutorial/Card/Ok", "StunGunTutorial/Card/Ok", "MapTutorial/Card/Ok"}) {
      engine::SceneObject* button = e.find("Canvas")->findChild(std::string("HUD/") + ok);
      if (button && button->activeInHierarchy()) button->getComponent<engine::Button>()->click();
    }
  }
  // Runs until `done` holds (at most `limit` s of game time); the game time then.
  template <class F>
  double until(F done, float limit) {
    for (int i = 0, n = int(limit * 60); i < n && !done(); ++i) {
      closeLessons();
      e.frame(1 / 60.f);
    }
    EXPECT_TRUE(done()) << "not within " << limit << " s";
    return e.time().time;
  }
  bool shown(const std::string& path) { return object(path)->activeInHierarchy(); }
  engine::SceneObject* level(const std::string& path) { return object(prefix + path); }
  HUD& hud() { return *e.findWithTag("HUD")->getComponent<HUD>(); }
  Controller3DExample& child() { return *e.find("Player")->getComponent<Controller3DExample>(); }
  // Start of the first play of `clip` after `after` (unscaled engine time), or -1.
  double sound(const std::string& clip, double after = -1) {
    for (const auto& entry : e.system<engine::AudioSystem>()->timeline())
      if (entry.clip == clip && entry.start > after) return entry.start;
    return -1;
  }
  void use() { object("Canvas/HUD/Items/UsePanel/UseButton")->getComponent<engine::Button>()->click(); }
  void putChildAt(engine::Vec3 at) {
    e.find("Player")->transform().setPosition(at);
    run(0.2f);
  }
  std::string prefix;
};

// Level 2: the child watches Mom walk to the stove, and three seconds after she gets there the
// controls, the trail to the stairs and the adults' rounds are back.
TEST(Episode1Cutscenes, LevelTwoWatchesMomToTheStoveBeforePlay) {
  Episode1Scene g(2);
  g.flyIn();
  g.run(0.1f);
  EXPECT_EQ(g.child().movementSpeed, 0) << "held while Mom walks in";
  EXPECT_FALSE(g.shown("Canvas/HUD/Joystick"));
  engine::SceneObject* watch = g.level("Opening/WatchMom");
  const double arrived = g.until([&] { return !watch->getComponent<engine::BoxCollider>()->enabled(); }, 10);
  EXPECT_FALSE(g.shown(g.prefix + "TrailToStairs"));
  const double free = g.until([&] { return !watch->activeInHierarchy(); }, 5);
  EXPECT_NEAR(free - arrived, 3, 0.05);
  EXPECT_EQ(g.child().movementSpeed, 3);
  EXPECT_TRUE(g.shown("Canvas/HUD/Joystick"));
  EXPECT_TRUE(g.shown(g.prefix + "TrailToStairs"));
  // Both adults walk on: Dad's leg was cut short when the freeze switched his agent off.
  const engine::Vec3 dad = g.e.find("Dad")->transform().position();
  g.run(12);
  EXPECT_GT(engine::Vec3::distance(dad, g.e.find("Dad")->transform().position()), 1);
  EXPECT_EQ(g.hud().outcome(), std::string("none"));
}

// Skipping the briefing skips the look at Mom too: play starts at once, with the trail.
TEST(Episode1Cutscenes, SkippingTheOpeningSkipsLevelTwosLookAtMom) {
  Episode1Scene g(2);
  g.run(1);
  g.e.findObjectOfType<Assistant>()->Skip();
  g.run(0.2f);
  g.closeLessons();
  g.run(0.2f);
  EXPECT_FALSE(g.shown(g.prefix + "Opening/WatchMom"));
  EXPECT_EQ(g.child().movementSpeed, 3);
  EXPECT_TRUE(g.shown(g.prefix + "TrailToStairs"));
}

// Level 6: a four-second shot of Mom upstairs with its caption, then play; using the console
// hides the HUD, opens its cabinet and whirs from its boot clip's events, and shows the loading
// wheel at 1.6 s.
TEST(Episode1Cutscenes, LevelSixCutsToMomAndTheConsoleBootsUp) {
  Episode1Scene g(6);
  const double landed = g.flyIn();
  g.run(0.1f);
  EXPECT_TRUE(g.shown(g.prefix + "Opening/MomCutOut/Shot"));
  EXPECT_TRUE(g.shown("Canvas/HUD/Lessons/CutOutCaption"));
  EXPECT_FALSE(g.shown("Canvas/HUD/Joystick"));
  const double back = g.until([&] { return !g.shown("Canvas/HUD/Lessons/CutOutCaption"); }, 6);
  EXPECT_NEAR(back - landed, 4, 0.1);
  EXPECT_FALSE(g.shown(g.prefix + "Opening/MomCutOut/Shot"));
  EXPECT_TRUE(g.shown(g.prefix + "TrailToStairs"));
  EXPECT_TRUE(g.shown("Canvas/HUD/Joystick"));
  EXPECT_TRUE(g.shown("Canvas/HUD/Hint"));

  // the game controller from the child's desk, then to the console
  g.putChildAt(g.level("GameController")->transform().position());
  g.use();
  g.run(2);
  g.putChildAt(g.level("PlayConsole")->transform().position());
  g.use();
  const double used = g.e.time().unscaledTime;
  g.run(0.5f);
  EXPECT_NEAR(g.sound("console_hum") - used, 0.1, 0.05);
  EXPECT_FALSE(g.shown("Canvas/HUD/Joystick"));
  EXPECT_FALSE(g.shown(g.prefix + "PlayConsole/Shows/Boot/Spinner"));
  g.run(1.2f);
  EXPECT_TRUE(g.shown(g.prefix + "PlayConsole/Shows/Boot/Spinner"));
  EXPECT_NEAR(g.level("PlayConsole/Shows/Boot/CabinetDoor")->transform().localEulerAngles().y, 90, 0.5)
      << "the cabinet door swung open from the clip's event";
  g.run(2);
  EXPECT_EQ(g.hud().outcome(), std::string("won"));
}

// Level 9: Dad gets into the car at his first stop; it drives off with its engine sounding from
// the drive clip and its wheels turning; twenty seconds later he is back where he got in and
// walks on, and the car has gone 80 m down the drive.
TEST(Episode1Cutscenes, LevelNinesCarTakesDadAwayAndBringsHimBack) {
  Episode1Scene g(9);
  g.flyIn();
  engine::SceneObject* car = g.level("FamilyCar");
  engine::SceneObject* dad = g.e.find("Dad");
  EXPECT_FALSE(g.shown("House/Grounds/Car")) << "the house's own car is away for the level";
  const double in = g.until([&] { return !dad->activeSelf(); }, 30);
  const engine::Vec3 gotIn = dad->transform().position();
  const engine::Vec3 parked = car->transform().position();
  g.run(1);
  EXPECT_GT(g.sound("car_engine"), 0);
  EXPECT_TRUE(car->getComponent<engine::Animator>()->isInState("Drive"));
  EXPECT_LT(car->transform().position().z, parked.z - 3) << "it drives south, down the drive";
  const double out = g.until([&] { return dad->activeSelf(); }, 21);
  EXPECT_NEAR(out - in, 20, 0.05);
  EXPECT_FALSE(car->activeSelf());
  EXPECT_NEAR(engine::Vec3::distance(parked, car->transform().position()), 80, 0.5);
  EXPECT_LT(engine::Vec3::distance(gotIn, dad->transform().position()), 0.2);
  g.run(5);
  EXPECT_GT(engine::Vec3::distance(gotIn, dad->transform().position()), 1) << "Dad is back on his round";
}

// Level 9's end: the chocolates taken, the child eats one bar in three bites (2, 4 and 6 s after
// the pick-up lands), each with its sound, and the level is won after the last.
TEST(Episode1Cutscenes, LevelNineEndsWithTheChildEatingAChocolateBar) {
  Episode1Scene g(9);
  g.flyIn();
  g.putChildAt(g.level("Chocolates")->transform().position());
  g.use();
  const double eating = g.until([&] { return g.shown(g.prefix + "EatChocolate"); }, 3);
  const double start = g.e.time().unscaledTime;
  g.run(0.5f);
  EXPECT_TRUE(g.shown(g.prefix + "EatChocolate/Bar"));
  EXPECT_FALSE(g.shown("Canvas/HUD/Joystick"));
  for (int bite = 1; bite <= 3; ++bite) {
    const std::string piece = g.prefix + "EatChocolate/Bar/Piece" + std::to_string(bite);
    const double gone = g.until([&] { return !g.shown(piece); }, 3);
    EXPECT_NEAR(gone - eating, 2.0 * bite, 0.05) << piece;
  }
  EXPECT_GT(g.sound("chocolate_bite", start + 5.5), 0) << "the third bite sounds";
  EXPECT_EQ(g.hud().outcome(), std::string("none"));
  g.until([&] { return g.hud().outcome() == std::string("won"); }, 2);
}

// Level 5: the neighbours' dog trots to the flower bed, sniffs there, trots off and is gone
// 17.5 s after the flight; the player cannot turn the view for the first 7.5 s.
TEST(Episode1Cutscenes, LevelFivesDogCrossesTheYardOnItsTimetable) {
  Episode1Scene g(5);
  const double landed = g.flyIn();
  engine::SceneObject* dog = g.level("Opening/Dog");
  auto* anim = dog->getComponent<engine::Animator>();
  g.run(0.5f);
  EXPECT_FALSE(g.hud().CNControlCamera->activeSelf());
  const engine::Vec3 from = dog->transform().position();
  g.run(3);
  EXPECT_TRUE(anim->isInState("Trot"));
  EXPECT_GT(engine::Vec3::distance(from, dog->transform().position()), 1) << "it trots off";
  g.until([&] { return anim->isInState("Sniff"); }, 2);
  EXPECT_LT(engine::Vec3::distance(dog->transform().position(), g.level("Opening/DogSniff")->transform().position()), 0.6);
  g.until([&] { return anim->isInState("TrotOn"); }, 3);
  EXPECT_TRUE(g.hud().CNControlCamera->activeSelf());
  const double gone = g.until([&] { return !dog->activeSelf(); }, 12);
  EXPECT_NEAR(gone - landed, 17.5, 0.1);
}

// Level 3: the break's cue ball sounds the knock, the clack and the pot from its clip's events.
TEST(Episode1Cutscenes, LevelThreesBreakSoundsFromTheCueBallsClip) {
  Episode1Scene g(3);
  g.flyIn();
  g.putChildAt(g.level("PlayPool")->transform().position());
  g.use();
  const double used = g.e.time().unscaledTime;
  g.run(2);
  EXPECT_NEAR(g.sound("cue_strike") - used, 0.05, 0.04);
  EXPECT_NEAR(g.sound("ball_collide") - used, 0.45, 0.04);
  EXPECT_NEAR(g.sound("ball_pot") - used, 1.2, 0.04);
}

// Losing the window's focus during the opening flight pauses it where it is; resumed, it flies on,
// lands and hands over: controls and pause button shown, time running, no rig left.
TEST(Episode1Cutscenes, FocusLossDuringTheOpeningFlightPausesAndResumesIt) {
  Episode1Scene g(6);
  g.run(2);
  engine::SceneObject* rig = g.e.findWithTag("CineCam");
  ASSERT_TRUE(rig);
  g.e.service<engine::Input>()->focusChanged(false);
  g.run(2 / 60.f);
  EXPECT_TRUE(g.shown("Canvas/HUD/Pause"));
  EXPECT_EQ(g.e.time().timeScale, 0);
  const engine::Vec3 at = rig->transform().position();
  g.run(3);
  EXPECT_LT(engine::Vec3::distance(at, rig->transform().position()), 1e-3f) << "the flight stands while paused";
  g.e.service<engine::Input>()->focusChanged(true);
  g.object("Canvas/HUD/Pause/Card/Buttons/ResumeButton")->getComponent<engine::Button>()->click();
  g.run(0.1f);
  EXPECT_FALSE(g.shown("Canvas/HUD/Pause"));
  EXPECT_EQ(g.e.time().timeScale, 1);
  g.flyIn();
  g.until([&] { return !g.shown("Canvas/HUD/Lessons/CutOutCaption"); }, 6);
  EXPECT_TRUE(g.shown("Canvas/HUD/Joystick"));
  EXPECT_TRUE(g.shown("Canvas/HUD/PauseButton"));
  EXPECT_EQ(g.e.time().timeScale, 1);
  EXPECT_FALSE(g.e.findWithTag("CineCam"));
}

// The activity levels close on a shot of their payoff: 0.9 s after the child uses the spot the
// shot's camera takes the view with the HUD away, and the win screen follows 4.9 s after.
TEST(Episode1Cutscenes, ActivityLevelsCloseOnAShotOfThePayoff) {
  struct Case {
    int level;
    const char* activity;
  };
  for (Case c : {Case{10, "FeedPuppy"}, Case{11, "RideBicycle"}, Case{14, "FlyPlane"}}) {
    SCOPED_TRACE(c.activity);
    Episode1Scene g(c.level);
    g.flyIn();
    engine::SceneObject* spot = g.level(c.activity);
    if (c.level == 10) {  // the chocolates come off the kitchen floor, all three
      for (const char* chocolate : {"Chocolate0", "Chocolate1", "Chocolate2"}) {
        g.putChildAt(g.level(chocolate)->transform().position());
        g.run(1.2f);
      }
    }
    if (c.level == 14) {  // the remote plane comes from the child's desk
      g.putChildAt(g.level("RemotePlane")->transform().position());
      g.use();
      g.run(2);
    }
    g.putChildAt(spot->transform().position());
    g.use();
    const double used = g.e.time().time;
    const std::string camera = g.prefix + c.activity + "/Shows/ClosingShot/ShotCamera";
    const double shot = g.until([&] { return g.shown(camera); }, 2);
    EXPECT_NEAR(shot - used, 0.9, 0.1);
    EXPECT_FALSE(g.shown("Canvas/HUD/Joystick"));
    EXPECT_EQ(g.hud().outcome(), std::string("none"));
    const double won = g.until([&] { return g.hud().outcome() == std::string("won"); }, 5);
    EXPECT_NEAR(won - used, 4.9, 0.1);
  }
}

// Level 13: the room cameras show the room Mom is in while she is there.
TEST(Episode1Cutscenes, LevelThirteensRoomCamerasFollowMom) {
  Episode1Scene g(13);
  g.flyIn();
  const std::string bedroom = g.prefix + "RoomCams/BedroomCam", bathroom = g.prefix + "RoomCams/BathroomCam";
  g.until([&] { return g.shown(bedroom); }, 60);
  EXPECT_FALSE(g.shown(bathroom));
  g.until([&] { return !g.shown(bedroom); }, 60);
  g.until([&] { return g.shown(bathroom); }, 60);
  EXPECT_FALSE(g.shown(bedroom));
}

// Level 4: out of the game room window the house goes quiet, the window creaks and the trail to
// the puppy shows.
TEST(Episode1Cutscenes, LevelFoursWindowExitLeavesTheHouseBehind) {
  Episode1Scene g(4);
  g.flyIn();
  engine::SceneObject* exit = g.level("WindowExit");
  EXPECT_FALSE(g.shown(g.prefix + "TrailToPuppy"));
  const double before = g.e.time().unscaledTime;
  g.putChildAt(exit->transform().position());
  EXPECT_FALSE(exit->activeSelf());
  EXPECT_TRUE(g.shown(g.prefix + "TrailToPuppy"));
  EXPECT_GT(g.sound("open_door", before), 0);
  EXPECT_FALSE(g.object("Ambience/HouseAmbience")->getComponent<engine::AudioSource>()->isPlaying());
}

}  // namespace
