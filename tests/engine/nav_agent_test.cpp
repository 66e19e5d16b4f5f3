// Nav agents in a loaded scene: walking around a wall, stopping, off-mesh destinations, warps,
// avoidance, the scene's mesh cache and its settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneLoader.h"

using namespace engine;

namespace {

// Counts the colliders that walk into its object's trigger volume.
class TriggerCount : public Component {
 public:
  int enters = 0;
  void onTriggerEnter(Collider&) override { ++enters; }
  static void describe(TypeBuilder<TriggerCount>&) {}
};

std::filesystem::path cacheDir() {
  static auto dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("prankhouse-nav-agents-" + std::to_string(::getpid()));
    std::filesystem::remove_all(d);
    return d;
  }();
  return dir;
}

// The Room scene: a 12 m floor, a wall across its middle (x in -3..3) and a kinematic door
// filling the gap to its right (x in 3..6), which the nav mesh leaves out; Mom at (0, 0, -4)
// and Dad, standing at (5, 0, 5).
class NavAgentTest : public ::testing::Test {
 protected:
  NavAgentTest() : e(options()) {}
  static EngineOptions options() {
    EngineOptions o;
    o.assetDir = PRANKHOUSE_TEST_FIXTURES "/nav";
    o.strictScenes = true;
    return o;
  }

  void SetUp() override {
    registerPhysicsTypes(e.types());
    registerNavTypes(e.types());
    e.types().add<TriggerCount>("TriggerCount");
    installPhysics(e);
    installNavigation(e);
    navigation(e)->setCacheDirectory(cacheDir().string());
    load("Room");
  }

  void load(const std::string& scene) {
    SceneReport report;
    ASSERT_TRUE(e.loadSceneNow(scene, report)) << report.text();
  }

  NavMeshAgent& agent(const char* name) { return *e.find(name)->getComponent<NavMeshAgent>(); }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) e.frame(1.0f / 60.0f);
  }
  // Steps until the agent stops moving toward its destination, at most `seconds`.
  void walk(NavMeshAgent& a, float seconds) {
    for (int i = 0; i < seconds * 60 && (a.pathPending() || a.velocity().length() > 0.01f || i < 10); ++i) step();
  }

  Engine e;
};

bool insideWall(Vec3 p) { return std::abs(p.x) < 3 && std::abs(p.z) < 0.2f; }

}  // namespace

TEST_F(NavAgentTest, WalksAroundTheWallAndStopsWithinItsStoppingDistance) {
  NavMeshAgent& mom = agent("Mom");
  const Vec3 goal{0, 0, 4};
  ASSERT_TRUE(mom.setDestination(goal));
  EXPECT_EQ(mom.destination(), goal);

  float lastRemaining = std::numeric_limits<float>::infinity();
  int samples = 0;
  for (int frame = 0; frame < 60 * 10; ++frame) {
    step();
    Vec3 p = mom.transform().position();
    ASSERT_FALSE(insideWall(p)) << "frame " << frame << " at " << p.x << ", " << p.z;
    if (frame % 20 == 19 && !mom.pathPending() && mom.remainingDistance() > mom.stoppingDistance) {
      float left = mom.remainingDistance();
      if (samples++ == 0) {  // the path length, not the 8 m straight line through the wall
        EXPECT_GT(left, 9.0f);
      }
      EXPECT_LT(left, lastRemaining) << "frame " << frame;
      lastRemaining = left;
    }
  }
  EXPECT_GE(samples, 3);
  Vec3 end = mom.transform().position();
  EXPECT_LE(Vec3::distance(end, goal), mom.stoppingDistance + 0.1f);
  EXPECT_LE(mom.remainingDistance(), mom.stoppingDistance);
  EXPECT_TRUE(mom.hasPath());
  EXPECT_LT(mom.velocity().length(), 0.05f);
  // It faces the way it came: from around a wall end, toward +z.
  EXPECT_GT(mom.transform().forward().z, 0.3f);
}

TEST_F(NavAgentTest, AgentsCountAsMovingSidesForTriggerVolumes) {
  NavMeshAgent& mom = agent("Mom");
  ASSERT_TRUE(mom.setDestination({0, 0, -1}));  // across the mat at z = -2
  walk(mom, 5);
  EXPECT_EQ(e.find("Mat")->getComponent<TriggerCount>()->enters, 1);
}

TEST_F(NavAgentTest, DestinationOffTheMeshGoesToTheNearestReachablePoint) {
  NavMeshAgent& mom = agent("Mom");
  ASSERT_TRUE(mom.setDestination({0, 0, -20}));  // beyond the floor's edge at z = -6
  walk(mom, 10);
  Vec3 end = mom.transform().position();
  EXPECT_NEAR(end.x, 0, 0.3f);
  // The mesh ends about an agent radius inside the floor's edge at z = -6; she stops her
  // stopping distance short of that.
  EXPECT_NEAR(end.z, -5.2f, 0.35f);
  EXPECT_LE(mom.remainingDistance(), mom.stoppingDistance);
  EXPECT_FALSE(mom.setDestination({0, 0, -200})) << "nothing of the mesh anywhere near";
}

TEST_F(NavAgentTest, WritingThePositionWarpsTheAgentAndTurningDoesNot) {
  NavMeshAgent& mom = agent("Mom");
  step(2);
  mom.transform().setRotation(Quat::euler(0, 90, 0));  // turning in place is no warp
  step();
  EXPECT_NEAR(mom.transform().position().z, -4, 0.01f);
  mom.transform().setPosition({-4, 0.5f, 3});  // game code puts her beyond the wall
  ASSERT_TRUE(mom.setDestination({-4, 0, 5}));
  walk(mom, 5);
  Vec3 end = mom.transform().position();
  EXPECT_LE(Vec3::distance(end, {-4, 0, 5}), 0.6f) << "walked from where she was put, not around the wall";
  EXPECT_NEAR(end.y, 0, 0.05f);

  ASSERT_TRUE(mom.warp({5, 0, -5}));
  EXPECT_LT(Vec3::distance(mom.transform().position(), {5, 0, -5}), 0.06f);
}

TEST_F(NavAgentTest, StoppedDisabledAndResetAgentsStand) {
  NavMeshAgent& mom = agent("Mom");
  ASSERT_TRUE(mom.setDestination({-5, 0, -4}));
  step(30);
  mom.isStopped = true;
  step(60);
  Vec3 held = mom.transform().position();
  step(30);
  EXPECT_LT(Vec3::distance(held, mom.transform().position()), 0.01f);
  EXPECT_TRUE(mom.hasPath());
  mom.isStopped = false;
  step(30);
  EXPECT_GT(Vec3::distance(held, mom.transform().position()), 0.5f);

  mom.resetPath();
  step(60);
  held = mom.transform().position();
  step(30);
  EXPECT_LT(Vec3::distance(held, mom.transform().position()), 0.01f);
  EXPECT_FALSE(mom.hasPath());
  EXPECT_EQ(mom.remainingDistance(), 0);

  mom.setEnabled(false);
  EXPECT_FALSE(mom.setDestination({5, 0, -5}));
  step(30);
  EXPECT_EQ(mom.transform().position(), held);
  mom.setEnabled(true);
  EXPECT_TRUE(mom.setDestination({5, 0, -5}));
}

TEST_F(NavAgentTest, TwoAgentsPassEachOtherWithoutOverlapping) {
  NavMeshAgent& mom = agent("Mom");
  NavMeshAgent& dad = agent("Dad");
  mom.transform().setPosition({-3, 0, -3});
  dad.transform().setPosition({3, 0, -3});
  ASSERT_TRUE(mom.setDestination({3, 0, -3}));
  ASSERT_TRUE(dad.setDestination({-3, 0, -3}));
  float closest = 100;
  for (int i = 0; i < 60 * 8; ++i) {
    step();
    closest = std::min(closest, Vec3::distance(mom.transform().position(), dad.transform().position()));
  }
  EXPECT_GT(closest, (mom.radius + dad.radius) * 0.8f);
  EXPECT_LT(Vec3::distance(mom.transform().position(), {3, 0, -3}), 0.8f);
  EXPECT_LT(Vec3::distance(dad.transform().position(), {-3, 0, -3}), 0.8f);
}

TEST_F(NavAgentTest, CrowdGrowsPastItsFirstSizeKeepingEveryoneUnderWay) {
  std::vector<NavMeshAgent*> guests;
  for (int i = 0; i < 40; ++i) {  // the first crowd holds 32; four rows of ten each step aside
    Vec3 start{-5.0f + static_cast<float>(i % 10), 0, 2.0f + static_cast<float>(i / 10) * 1.2f};
    SceneObject* o = e.createObject("Guest" + std::to_string(i));
    o->transform().setPosition(start);
    guests.push_back(o->addComponent<NavMeshAgent>());
    ASSERT_TRUE(guests.back()->setDestination(start + Vec3{0.5f, 0, 0})) << i;
  }
  step(60 * 5);
  for (NavMeshAgent* a : guests)
    EXPECT_LT(Vec3::distance(a->transform().position(), a->destination()), 0.15f) << a->gameObject().name();
}

TEST_F(NavAgentTest, SceneMeshIsBuiltOnceFromStaticSolidsAndThenComesFromTheCache) {
  NavigationSystem& nav = *navigation(e);
  // Only the kinematic door fills the gap right of the wall; it is left out, so the way is open.
  NavPath through = nav.calculatePath({4.5f, 0, -3}, {4.5f, 0, 3});
  ASSERT_EQ(through.status, NavPath::Status::Complete);
  EXPECT_LT(through.length(), 6.2f);
  EXPECT_TRUE(nav.samplePosition({-5, 0.3f, 5}, 1));
  EXPECT_NE(nav.navMesh().origin(), NavMesh::Origin::None);

  Engine other(options());
  registerPhysicsTypes(other.types());
  registerNavTypes(other.types());
  other.types().add<TriggerCount>("TriggerCount");
  installPhysics(other);
  installNavigation(other);
  navigation(other)->setCacheDirectory(cacheDir().string());
  SceneReport report;
  ASSERT_TRUE(other.loadSceneNow("Room", report)) << report.text();
  EXPECT_EQ(navigation(other)->navMesh().origin(), NavMesh::Origin::Cache);

  // A new scene load drops the mesh; the next use makes the new scene's.
  ASSERT_TRUE(other.loadSceneNow("Hall", report)) << report.text();
  EXPECT_TRUE(navigation(other)->samplePosition({20, 0, 0}, 0.5f));
  EXPECT_FALSE(navigation(other)->samplePosition({-5, 0, 5}, 0.5f));
}

TEST_F(NavAgentTest, BadNavigationDataIsReportedWithFileAndPlace) {
  load("BadSettings");
  step(5);
  EXPECT_EQ(navigation(e)->navMesh().settings().agentRadius, NavSettings{}.agentRadius);
  EXPECT_EQ(e.log().count("scenes/BadSettings.json: /settings/navigation/agentRadius: expected a number"), 1);
  EXPECT_EQ(e.log().count("scenes/BadSettings.json: /settings/navigation/agentHeight: expected a number"), 1);
  EXPECT_EQ(navigation(e)->navMesh().settings().agentHeight, NavSettings{}.agentHeight);
  EXPECT_EQ(e.log().count("scenes/BadSettings.json: /settings/navigation/stepHeight: unknown setting"), 1);
  // An agent placed 5 m above the floor is named once, not every frame.
  EXPECT_EQ(e.log().count("scenes/BadSettings.json: NavMeshAgent on 'Ghost' stands at (0.000000, 5.000000"), 1);
  EXPECT_FALSE(agent("Ghost").isOnNavMesh());
}
