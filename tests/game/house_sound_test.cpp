// How the house sounds in play, read off the audio timeline of the shipped game-play scene: a
// caught run, the danger music's trigger, the ambience at the threshold, the adults' muttering.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Widgets.h"
#include "game/audio/HouseSounds.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"
#include "game/enemy/NeighbourController.h"
#include "game/enemy/WayPointMovement.h"
#include "game/ui/hud/Assistant.h"
#include "game/ui/hud/HUD.h"
#include "game_test_support.h"

namespace {

struct HouseLevel : gametest::FullGame {
  explicit HouseLevel(int level) : FullGame("house-sound-" + std::to_string(level), PRANKHOUSE_SOURCE_ASSETS) {
    EXPECT_TRUE(replayLevel(level));
  }
  engine::SceneObject& child() { return *e.find("Player"); }
  void putChild(engine::Vec3 at) {
    child().transform().setPosition(at);
    run(0.2f);
  }
  const std::deque<engine::AudioTimelineEntry>& timeline() { return e.system<engine::AudioSystem>()->timeline(); }
  // Start time of the first sound whose clip begins with `prefix` (after `after`), or -1.
  double first(const std::string& prefix, double after = -1) {
    for (const auto& entry : timeline())
      if (entry.clip.rfind(prefix, 0) == 0 && entry.start > after) return entry.start;
    return -1;
  }
  bool playing(const std::string& clip) {
    for (const auto& entry : timeline())
      if (entry.clip == clip && entry.stop < 0) return true;
    return false;
  }
  std::string outcome() { return e.findWithTag("HUD")->getComponent<HUD>()->outcome(); }
};

// Dad walks his round (his steps), sees the child (the cue), the chase music starts, he catches it
// (his catch line).
TEST(HouseSound, ACaughtRunIsHeardStepByStep) {
  HouseLevel g(1);
  g.run(4);
  engine::SceneObject& dad = *g.e.find("Dad");
  engine::SceneObject& model = *dad.findChild("Model");
  engine::Vec3 ahead = model.transform().forward();
  ahead.y = 0;
  g.putChild(dad.transform().position() + ahead.normalized() * 4);
  for (int i = 0; i < 100 && g.outcome() != "failed"; ++i) g.run(0.1f);
  ASSERT_EQ(g.outcome(), "failed");
  g.run(1);
  const double steps = g.first("footstep_wood");
  const double cue = g.first("alert_sting");
  const double music = g.first("music_danger");
  const double line = g.first("voice_catch_dad_");
  ASSERT_GE(steps, 0) << "Dad's footsteps";
  ASSERT_GE(cue, 0) << "the detection cue";
  ASSERT_GE(music, 0) << "the chase music";
  ASSERT_GE(line, 0) << "Dad's catch line";
  EXPECT_LT(steps, cue);
  EXPECT_LE(cue, music);
  EXPECT_LT(music, line);
  EXPECT_GE(g.first("voice_chase_dad"), cue) << "he shouts as he sets off";
}

// The danger music plays while an adult that chases, or hunts for the hidden child, is close.
TEST(HouseSound, TheDangerMusicFollowsAHuntingAdultNearby) {
  HouseLevel g(2);
  engine::SceneObject& mom = *g.e.find("Mom");
  auto* chase = mom.getComponent<NeighbourController>();
  auto* route = mom.getComponent<WayPointMovement>();
  auto* watch = g.e.findObjectOfType<DangerMusic>();
  ASSERT_TRUE(chase && route && watch);
  struct Case {
    const char* what;
    bool alert, searching;
    float metres;
    bool danger;
  } cases[] = {{"patrolling, close", false, false, 3, false},
               {"chasing, close", true, false, 3, true},
               {"chasing, far", true, false, 20, false},
               {"searching, close", false, true, 5, true},
               {"searching, across the house", false, true, 15, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    chase->isAlert = c.alert;
    route->moveRandomInWayPoints = c.searching;
    g.child().transform().setPosition(mom.transform().position() + engine::Vec3{c.metres, 0, 0});
    EXPECT_EQ(watch->danger(), c.danger);
  }
  // In play: on at once, off a few seconds after the danger has passed. (Mom looks away.)
  mom.findChild("Model")->findChild("Sight")->setActive(false);
  chase->isAlert = false;
  route->moveRandomInWayPoints = true;
  g.child().transform().setPosition(mom.transform().position() + engine::Vec3{0.5f, 0, 0});
  g.run(0.1f);
  EXPECT_TRUE(g.playing("music_danger"));
  route->moveRandomInWayPoints = false;
  g.run(1);
  EXPECT_TRUE(g.playing("music_danger")) << "it does not stop at the first calm moment";
  g.run(watch->calmSeconds);
  EXPECT_FALSE(g.playing("music_danger"));
}

TEST(HouseSound, TheAmbienceIsTheYardsOutsideAndTheHousesInside) {
  HouseLevel g(1);  // the child starts at the gate
  auto inside = [&] { return g.playing("ambience_house"); };
  auto outside = [&] { return g.playing("ambience_yard"); };
  EXPECT_TRUE(outside());
  EXPECT_FALSE(inside());
  g.putChild({-0.8f, 0, 6.5f});  // the hall
  EXPECT_TRUE(inside());
  EXPECT_FALSE(outside());
  g.putChild({-0.5f, 3.2f, 8.5f});  // upstairs
  EXPECT_TRUE(inside());
  g.putChild({-12.0f, 0, -4.0f});  // out in the west yard
  EXPECT_TRUE(outside());
  EXPECT_FALSE(inside());
}

// The adults mutter on their rounds, but never with the child standing at their elbow.
TEST(HouseSound, AdultsMutterOnTheirRoundsButNotIntoTheChildsEar) {
  HouseLevel g(2);
  engine::SceneObject& dad = *g.e.find("Dad");
  for (int i = 0; i < 300; ++i) {  // 30 s at Dad's side
    g.child().transform().setPosition(dad.transform().position() + engine::Vec3{0.8f, 0, 0});
    g.run(0.1f);
  }
  EXPECT_LT(g.first("voice_mutter_"), 0) << "Dad keeps quiet with the child beside him";
  EXPECT_GE(g.first("voice_mom_mutter_"), 0) << "Mom, far off, mutters";
  g.putChild({-4.5f, 3.2f, 1.5f});  // back upstairs
  g.run(19);
  EXPECT_GE(g.first("voice_mutter_"), 0);
}

}  // namespace

namespace {

// The levels' own sounds: the child's remark as it leaves the start (level 2), Dad snoring on the
// sofa (level 8), the door heard as the parents come home and the window that lets the child in
// from the night to the study's end (level 5).
TEST(HouseSound, EachLevelsOwnSoundsPlayWhereTheyBelong) {
  {
    HouseLevel g(2);
    EXPECT_LT(g.first("voice_self_talk_2"), 0);
    g.putChild({-1.8f, 0, 6.0f});
    EXPECT_GE(g.first("voice_self_talk_2"), 0) << "said on leaving the start";
  }
  {
    HouseLevel g(8);
    g.run(3);
    EXPECT_TRUE(g.playing("snoring"));
  }
  {
    HouseLevel g(5);
    for (int i = 0; i < 600 && g.first("open_door") < 0; ++i) g.run(0.1f);
    EXPECT_GE(g.first("open_door"), 0) << "the parents are heard at the door";
    EXPECT_EQ(g.e.find("Level5(Clone)/End"), nullptr) << "the study's end waits for the window";
    g.putChild({9.9f, 3.2f, 11.0f});
    EXPECT_NE(g.e.find("Level5(Clone)/End"), nullptr);
    EXPECT_GE(g.first("unhide"), 0);
    EXPECT_FALSE(g.playing("ambience_yard"));
  }
}

}  // namespace
