// Every level of episode 1 builds in the real GamePlay scene and its adults walk their routes.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameManagerScript.h"
#include "game/enemy/WayPoint.h"
#include "game/interaction/Collectable.h"
#include "game/interaction/ToolPlacer.h"
#include "game/ui/hud/HUD.h"
#include "game/core/Constant.h"
#include "game/core/LevelData.h"
#include "game/core/LevelSpawner.h"
#include "game/core/PreferenceManager.h"
#include "game_test_support.h"

namespace {

int reachedWaypoints(engine::Engine& e) {
  int count = 0;
  for (const auto& line : e.log().lines())
    if (line.text.find("Waypoint has been reached") != std::string::npos) ++count;
  return count;
}

// Builds level `level` of episode 1 in the real game-play scene, as its level button does.
bool startLevel(gametest::FullGame& g, int level) {
  Constant::CurrEP = 1;
  PreferenceManager::setCurrentLevel(level);
  return g.load("GamePlay");
}

struct LevelCase {
  int level;
  bool mom, dad;
};

class HouseLevel : public testing::TestWithParam<LevelCase> {};

TEST_P(HouseLevel, BuildsAndItsAdultsWalkTheirRoutesForAMinute) {
  const LevelCase c = GetParam();
  gametest::FullGame g("house-level-" + std::to_string(c.level), PRANKHOUSE_SOURCE_ASSETS);
  ASSERT_TRUE(startLevel(g, c.level));
  g.playStart();
  g.run(60);
  EXPECT_EQ(Constant::CurrLevel, c.level);
  auto* spawner = g.e.findObjectOfType<LevelSpawner>();
  ASSERT_NE(spawner, nullptr);
  ASSERT_TRUE(spawner->currentLevelObject);
  EXPECT_TRUE(spawner->currentLevelObject->gameObject().activeInHierarchy());
  EXPECT_EQ(spawner->Mom->activeSelf(), c.mom);
  EXPECT_EQ(spawner->Dad->activeSelf(), c.dad);
  // Each adult taking part reaches more than one of its waypoints in a minute.
  EXPECT_GE(reachedWaypoints(g.e), 2 * (int(c.mom) + int(c.dad)));
}

INSTANTIATE_TEST_SUITE_P(Episode1, HouseLevel,
                         testing::Values(LevelCase{1, false, true}, LevelCase{2, true, true}, LevelCase{3, true, true},
                                         LevelCase{4, true, true}, LevelCase{5, true, true}, LevelCase{6, true, true},
                                         LevelCase{7, true, true}, LevelCase{8, true, true}, LevelCase{9, true, true},
                                         LevelCase{10, true, false}, LevelCase{11, true, true},
                                         LevelCase{12, true, true}, LevelCase{13, true, true},
                                         LevelCase{14, true, true}),
                         [](const testing::TestParamInfo<LevelCase>& i) { return "Level" + std::to_string(i.param.level); });

// An adult arrives at a waypoint when its capsule (radius 0.3) touches the waypoint's volume, so
// the walkable ground must come that close to every waypoint of every level; one inside a sofa or
// behind a wall would hold the adult walking at it for ever.
TEST(HouseLevels, EveryWaypointCanBeArrivedAt) {
  gametest::FullGame g("house-waypoints", PRANKHOUSE_SOURCE_ASSETS);
  ASSERT_TRUE(startLevel(g, 1));
  g.run(0.1f);
  engine::NavigationSystem* nav = engine::navigation(g.e);
  int checked = 0;
  auto* spawner = g.e.findObjectOfType<LevelSpawner>();
  ASSERT_NE(spawner, nullptr);
  for (const engine::Ref<LevelData>& level : spawner->levelEp1) {
    ASSERT_TRUE(level);
    for (engine::SceneObject* point : level->gameObject().children()) {
      auto* volume = point->getComponent<engine::BoxCollider>();
      if (!point->getComponent<WayPoint>() || !volume) continue;
      engine::Vec3 at = point->transform().position();
      std::optional<engine::Vec3> ground = nav->samplePosition(at, 3);
      ASSERT_TRUE(ground) << point->path() << ": no walkable ground near it";
      float reach = volume->size.x / 2 + 0.3f - 0.05f;
      EXPECT_LT(std::abs(ground->x - at.x), reach) << point->path();
      EXPECT_LT(std::abs(ground->z - at.z), reach) << point->path();
      ++checked;
    }
  }
  EXPECT_GT(checked, 50);
}

// The hint bar moves on as the child reaches the places along its way, in order: a short cut to a
// later place shows nothing new until the earlier one is reached.
TEST(HouseLevel3, HintsFollowTheChildAlongItsWay) {
  gametest::FullGame g("house-level-3-hints", PRANKHOUSE_SOURCE_ASSETS);
  ASSERT_TRUE(startLevel(g, 3));
  g.playStart();
  g.run(0.5f);
  engine::SceneObject* child = g.e.findWithTag(Constant::TAG::PLAYER);
  engine::SceneObject* level = g.e.find("Level3(Clone)");
  ASSERT_TRUE(child && level);
  auto visit = [&](const char* step) {
    engine::SceneObject* place = level->findChild(step);
    ASSERT_NE(place, nullptr) << step;
    child->transform().setPosition(place->transform().position());
    g.run(0.2f);
  };
  const int first = Constant::HintCount;
  visit("HintStep1");  // the game room, before the stairs
  EXPECT_EQ(Constant::HintCount, first);
  visit("HintStep0");  // the top of the stairs
  EXPECT_EQ(Constant::HintCount, first + 1);
  visit("HintStep1");
  EXPECT_EQ(Constant::HintCount, first + 2);
}

// Level 10 ends with feeding the puppy: his chocolates show in the bowl, he barks, and the level is
// won after the closing shot of him at his bowl (4.9 s).
TEST(HouseLevel10, FeedingThePuppyBarksAndWins) {
  gametest::FullGame g("house-level-10-feed", PRANKHOUSE_SOURCE_ASSETS);
  ASSERT_TRUE(startLevel(g, 10));
  g.run(0.5f);
  auto* feeding = g.e.findObjectOfType<ToolPlacer>();
  ASSERT_NE(feeding, nullptr);
  // the three chocolates picked up off the kitchen floor first (their pickup is the activity tests')
  for (const char* chocolate : {"Chocolate0", "Chocolate1", "Chocolate2"})
    g.e.findObjectOfType<GameManagerScript>()->AddKeyToInventory(
        g.e.find("Level10(Clone)")->findChild(chocolate)->findChild("PickUp")->getComponent<Collectable>()->ObjectID);
  g.e.find("Player")->transform().setPosition(feeding->transform().position());  // at the bowl
  g.run(0.2f);
  feeding->onCollection();
  g.run(0.1f);
  EXPECT_TRUE(feeding->mObject->activeInHierarchy());
  bool barked = false;
  for (const auto& entry : g.e.system<engine::AudioSystem>()->timeline()) barked |= entry.clip == "puppy_bark";
  EXPECT_TRUE(barked);
  auto* hud = g.e.findObjectOfType<HUD>();
  g.run(4.6f);
  EXPECT_FALSE(hud->isLevelWon);
  g.run(0.4f);
  EXPECT_TRUE(hud->isLevelWon);
}

}  // namespace

namespace {

// One nav mesh joins both floors: every waypoint of a route can be walked to from every other
// waypoint of that route and from the adult's start, stairs included.
TEST(HouseLevels, EveryRouteIsWalkableBetweenAllItsWaypoints) {
  gametest::FullGame g("house-routes", PRANKHOUSE_SOURCE_ASSETS);
  ASSERT_TRUE(startLevel(g, 1));
  g.run(0.1f);
  engine::NavigationSystem* nav = engine::navigation(g.e);
  auto* spawner = g.e.findObjectOfType<LevelSpawner>();
  ASSERT_NE(spawner, nullptr);
  auto onMesh = [&](engine::Vec3 at) { return nav->samplePosition(at, 1.5f).value_or(at); };
  int pairs = 0;
  for (const engine::Ref<LevelData>& level : spawner->levelEp1) {
    ASSERT_TRUE(level);
    const std::string name = level->gameObject().name();
    auto check = [&](engine::SceneObject* start, const std::vector<engine::Ref<WayPoint>>& route) {
      std::vector<std::pair<std::string, engine::Vec3>> places;
      if (start) places.emplace_back(start->path(), start->transform().position());
      for (const auto& w : route)
        if (w) places.emplace_back(w->gameObject().path(), w->transform().position());
      for (const auto& [fromName, from] : places)
        for (const auto& [toName, to] : places) {
          if (fromName == toName) continue;
          engine::NavPath path = nav->calculatePath(onMesh(from), onMesh(to));
          bool arrives = path.status == engine::NavPath::Status::Complete && !path.corners.empty() &&
                         engine::Vec3::distance(path.corners.back(), onMesh(to)) < 0.5f;
          EXPECT_TRUE(arrives) << name << ": no walk from " << fromName << " to " << toName;
          ++pairs;
        }
    };
    check(level->MomStartPosition.get(), level->MomlevelWayPoints);
    check(level->DadStartPosition.get(), level->DadlevelWayPoints);
  }
  EXPECT_GT(pairs, 100);
}

}  // namespace

// A solid cylinder's collider spans its whole mesh (two units tall as built): one sized by hand to
// the box's height left the top half of a post or a bird bath without a collider.
TEST(HouseProps, SolidCylindersCollideOverTheirWholeHeight) {
  gametest::FullGame g("house-cylinders", PRANKHOUSE_SOURCE_ASSETS);
  ASSERT_TRUE(g.load("GamePlay"));
  int solid = 0;
  for (const auto& o : g.e.objects()) {
    const auto* mesh = o->getComponent<engine::MeshRenderer>();
    const auto* box = o->getComponent<engine::BoxCollider>();
    if (!mesh || mesh->mesh.name != "cylinder" || !box || box->isTrigger) continue;
    ++solid;
    EXPECT_NEAR(box->size.y, 2, 1e-4f) << o->path();
    EXPECT_NEAR(box->center.y, 0, 1e-4f) << o->path();
  }
  EXPECT_GT(solid, 0) << "no solid cylinders in the houses";
}
