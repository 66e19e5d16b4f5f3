// The doors of the shipped house in play: which doors each level locks, an adult opening a door on
// its route, and adults that keep walking their rounds through the doors for three minutes.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/physics/Collider.h"
#include "game/core/Constant.h"
#include "game/core/LevelData.h"
#include "game/core/LevelSpawner.h"
#include "game/core/PreferenceManager.h"
#include "game/enemy/LineOfSight.h"
#include "game/enemy/WayPoint.h"
#include "game/interaction/DoorManual.h"
#include "game_test_support.h"

namespace {

bool startLevel(gametest::FullGame& g, int level) {
  Constant::CurrEP = 1;
  PreferenceManager::setCurrentLevel(level);
  return g.load("GamePlay");
}

DoorManual* doorAt(gametest::FullGame& g, const std::string& path) {
  engine::SceneObject* o = g.e.find(path);
  return o ? o->getComponent<DoorManual>() : nullptr;
}

// The briefings' locks are real: the level-bounding area (levels 1 to 4), DoorLocks (level 5) and
// LockSystem (level 7) lock these doors and leave the others open to the child.
TEST(HouseDoors, EachLevelLocksTheDoorsItsBriefingSays) {
  struct Case {
    int level;
    std::map<std::string, bool> locked;  // door name in the level -> locked
  };
  for (const Case& c : {Case{1, {{"MainDoor", false}, {"StudyDoor", true}}},
                        Case{4, {{"MainDoor", true}, {"StudyDoor", true}}},
                        Case{5, {{"MainDoor", false}, {"StudyDoor", true}}},
                        Case{6, {{"MainDoor", false}, {"StudyDoor", false}}},
                        Case{7, {{"MainDoor", true}, {"StudyDoor", false}}}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    gametest::FullGame g("house-locks-" + std::to_string(c.level), PRANKHOUSE_SOURCE_ASSETS);
    ASSERT_TRUE(startLevel(g, c.level));
    g.run(0.2f);
    for (const auto& [name, locked] : c.locked) {
      DoorManual* door = doorAt(g, "Level" + std::to_string(c.level) + "(Clone)/" + name);
      ASSERT_NE(door, nullptr) << name;
      EXPECT_EQ(door->isClosedDoor, locked) << name;
      if (locked) {
        EXPECT_FALSE(door->isOpen) << name;
      }
    }
    // the house's own doors are never locked
    EXPECT_FALSE(doorAt(g, "House/Doors/GameRoomDoor")->isClosedDoor);
  }
}

// Level 5: Dad comes in from the car, climbs the stairs and opens the locked study door with his key
// (the adults' doorway ignores the child's lock).
TEST(HouseDoors, DadInLevel5ClimbsTheStairsAndOpensTheStudyDoor) {
  gametest::FullGame g("house-level5-study", PRANKHOUSE_SOURCE_ASSETS);
  ASSERT_TRUE(startLevel(g, 5));
  g.playStart();
  for (LineOfSight* sight : g.e.findObjectsOfType<LineOfSight>()) sight->setEnabled(false);
  DoorManual* study = doorAt(g, "Level5(Clone)/StudyDoor");
  engine::SceneObject* dad = g.e.find("Dad");
  ASSERT_TRUE(study && dad);
  bool opened = false;
  for (int i = 0; i < 120 * 4 && !opened; ++i) {
    g.run(0.25f);
    opened = study->isOpen;
  }
  EXPECT_TRUE(opened) << "Dad stopped at " << dad->transform().position().x << " " << dad->transform().position().y
                      << " " << dad->transform().position().z;
  EXPECT_TRUE(study->isClosedDoor);
  EXPECT_GT(dad->transform().position().y, 3.0f);  // upstairs
}

// For three minutes of each level, neither adult stands still for more than 10 s anywhere but at
// one of its waypoints (or its start, before its round): no adult stuck at a door, on the stairs or against a leaf.
class HouseRounds : public testing::TestWithParam<int> {};

TEST_P(HouseRounds, AdultsNeverStandStillOffTheirWaypoints) {
  const int level = GetParam();
  gametest::FullGame g("house-rounds-" + std::to_string(level), PRANKHOUSE_SOURCE_ASSETS);
  ASSERT_TRUE(startLevel(g, level));
  g.playStart();
  for (LineOfSight* sight : g.e.findObjectsOfType<LineOfSight>()) sight->setEnabled(false);
  auto* spawner = g.e.findObjectOfType<LevelSpawner>();
  ASSERT_TRUE(spawner && spawner->currentLevelObject);
  LevelData& data = *spawner->currentLevelObject;
  struct Adult {
    const char* name;
    engine::SceneObject* object;
    std::vector<engine::Ref<WayPoint>> route;
    engine::SceneObject* start;  // where it waits before its round begins
    engine::Vec3 last;
    float still = 0;
  };
  std::vector<Adult> adults;
  if (data.shouldMomEnableInLevel) adults.push_back({"Mom", g.e.find("Mom"), data.MomlevelWayPoints, data.MomStartPosition.get(), {}});
  if (data.shouldDadEnableInLevel) adults.push_back({"Dad", g.e.find("Dad"), data.DadlevelWayPoints, data.DadStartPosition.get(), {}});
  const float step = 0.5f;
  for (Adult& a : adults) a.last = a.object->transform().position();
  for (float t = 0; t < 180; t += step) {
    g.run(step);
    for (Adult& a : adults) {
      engine::Vec3 at = a.object->transform().position();
      bool moved = engine::Vec3::distance(at, a.last) > 0.05f;
      a.last = at;
      bool atWaypoint = a.start && engine::Vec3::distance(a.start->transform().position(), at) < 1.2f;
      for (const auto& w : a.route)
        if (w) atWaypoint |= engine::Vec3::distance(w->transform().position(), at) < 1.2f;
      const bool away = !a.object->activeSelf();  // driven off in the car, say
      a.still = moved || atWaypoint || away ? 0 : a.still + step;
      ASSERT_LE(a.still, 10.0f) << a.name << " stands still at " << at.x << " " << at.y << " " << at.z << " after "
                                << t << " s";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Episode1, HouseRounds, testing::Range(1, 15),
                         [](const testing::TestParamInfo<int>& i) { return "Level" + std::to_string(i.param); });

}  // namespace
