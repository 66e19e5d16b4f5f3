// The adults' patrols on a small house floor: route order, loops and random hops with each
// waypoint's wait and facing, the start delay, and what stops or holds a patrol.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "enemy_test_support.h"
#include "game/enemy/NeighbourController.h"

namespace {

using enemytest::House;

// One arrival or move start seen on Mom's patrol.
struct Mark {
  double time;
  int index;  // nextLocation at that moment
  float modelYaw;
};

struct Watch {
  std::vector<Mark> arrivals, moves;
  explicit Watch(House& h) : house(h) {
    WayPointMovement& p = *h.momPatrol;
    p.OnWayPointReached.add(this, 1, [this] { arrivals.push_back(mark()); });
    p.OnMoveStart.add(this, 2, [this] { moves.push_back(mark()); });
  }
  Mark mark() const {
    return {house.f.e.time().time, house.momPatrol->nextLocation, house.momModel->transform().eulerAngles().y};
  }
  House& house;
};

TEST(EnemyPatrol, RouteVisitsWaypointsInOrderLoopsOrHopsWithTheirWaitsAndFacings) {
  struct Case {
    const char* what;
    bool loop, random;
    int moves;  // how many walks to follow
  };
  const Case cases[] = {
      {"stops at its last waypoint", false, false, 3},
      {"loops back to the first", true, false, 5},
      {"hops at random", false, true, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    House h;
    Watch watch(h);
    h.f.e.random().setSeed(7);
    engine::Random draws(7);  // the patrol is the only one drawing in this scene
    h.momPatrol->Init(h.route(), 0, c.loop, c.random);
    h.runUntil([&] { return static_cast<int>(watch.arrivals.size()) >= c.moves; }, 40);
    if (!c.loop && !c.random) {
      h.run(4);  // long past the longest wait: a finished route makes no further move
      EXPECT_EQ(watch.moves.size(), 3u);
    }
    watch.arrivals.resize(std::min<std::size_t>(watch.arrivals.size(), c.moves));

    std::vector<int> expected;
    for (int i = 0; i < c.moves; ++i) expected.push_back(c.random ? draws.range(0, 3) : i % 3);
    std::vector<int> visited;
    for (const Mark& m : watch.arrivals) visited.push_back(m.index);
    EXPECT_EQ(visited, expected);
    if (c.random) {
      bool repeats = false;
      for (std::size_t i = 1; i < expected.size(); ++i) repeats |= expected[i] == expected[i - 1];
      EXPECT_TRUE(repeats) << "the seed should draw one waypoint twice in a row";
    }
    ASSERT_GE(watch.moves.size(), visited.size());

    // Each walk on starts after the wait of the waypoint reached, facing that waypoint's way.
    for (std::size_t i = 0; i + 1 < watch.moves.size() && i < visited.size(); ++i) {
      const WayPoint& w = *h.waypoints[visited[i]];
      const double waited = watch.moves[i + 1].time - watch.arrivals[i].time;
      EXPECT_GE(waited, w.waitTime - 1e-4) << "after arrival " << i;
      EXPECT_LE(waited, w.waitTime + 2.5 / 60) << "after arrival " << i;
      EXPECT_NEAR(watch.moves[i + 1].modelYaw, w.transform().eulerAngles().y, 0.5f) << "after arrival " << i;
    }
  }
}

TEST(EnemyPatrol, AnAdultStartingOnItsFirstWaypointArrivesThereAndWalksOn) {
  House h;
  Watch watch(h);
  h.momAgent->warp(h.waypoints[0]->transform().position());
  h.run(0.5f);  // its volume sees the adult come in before the round begins
  h.momPatrol->Init(h.route(), 0, false, false);
  h.runUntil([&] { return watch.arrivals.size() >= 2; }, 20);
  ASSERT_GE(watch.arrivals.size(), 1u) << "the adult stood on its first waypoint for good";
  EXPECT_EQ(watch.arrivals[0].index, 0);
  ASSERT_GE(watch.arrivals.size(), 2u);
  EXPECT_EQ(watch.arrivals[1].index, 1);
}

// Dad, on his way to a waypoint of his own, walks through the waypoint Mom is on her way to: it stays hers.
TEST(EnemyPatrol, AnotherAdultCrossingAWaypointLeavesItToItsOwnAdult) {
  House h;
  Watch watch(h);
  auto* dadAgent = h.dad->getComponent<engine::NavMeshAgent>();
  const engine::Vec3 dadHome = h.dad->transform().position();
  h.dad->getComponent<WayPointMovement>()->Init({engine::Ref<WayPoint>(h.waypoints[0])}, 0, false, false);
  h.momPatrol->Init(h.route(), 0, false, false);
  h.runUntil([&] { return watch.arrivals.size() >= 1; }, 10);  // at W0, on her way to W1 next
  h.run(0.6f);
  dadAgent->warp(h.waypoints[1]->transform().position());
  h.run(0.2f);
  dadAgent->warp(dadHome);
  h.runUntil([&] { return watch.arrivals.size() >= 3; }, 20);
  std::vector<int> visited;
  for (const Mark& m : watch.arrivals) visited.push_back(m.index);
  EXPECT_EQ(visited, (std::vector<int>{0, 1, 2}));
}

TEST(EnemyPatrol, WrapResetsTheCurrentLocation) {
  House h;
  Watch watch(h);
  h.momPatrol->Init(h.route(), 0, true, false);
  h.runUntil([&] { return watch.moves.size() >= 4; }, 30);
  EXPECT_EQ(h.momPatrol->nextLocation, 0);
  EXPECT_EQ(h.momPatrol->currentLocation, -1);
}

TEST(EnemyPatrol, StartDelayHoldsTheFirstMoveTowardTheFirstWaypoint) {
  House h;
  Watch watch(h);
  const engine::Vec3 start = h.mom->transform().position();
  h.momPatrol->Init(h.route(), 3, false, false);
  h.run(2.9f);
  engine::Vec3 moved = h.mom->transform().position() - start;
  moved.y = 0;  // the agent settles onto the mesh surface
  EXPECT_NEAR(moved.length(), 0, 1e-3) << "it stood still while waiting";
  h.runUntil([&] { return !watch.moves.empty(); }, 1);
  ASSERT_EQ(watch.moves.size(), 1u);
  EXPECT_GE(watch.moves[0].time, 3.0 - 1e-4);
  EXPECT_LE(watch.moves[0].time, 3.0 + 2.5 / 60);
  EXPECT_EQ(watch.moves[0].index, 0);
  EXPECT_EQ(h.momAgent->destination(), h.waypoints[0]->transform().position());
  EXPECT_EQ(h.momAgent->speed, h.waypoints[0]->navAgentSpeed);
  EXPECT_EQ(h.momAnimator->speed, h.waypoints[0]->animationSpeedToReachWaypoint);
}

TEST(EnemyPatrol, CameraRouteNeverLoopsAndItsArrivalsChangeNoAnimation) {
  struct Case {
    bool isCamera;
    std::vector<int> visited;  // the first five arrivals of a looping route
    Enemy_States finalState;   // with the animation driver's handlers off: the patrol's own writes
  };
  const Case cases[] = {
      {false, {0, 1, 2, 0, 1}, Enemy_States::DishWashing},
      {true, {0, 1, 2}, Enemy_States::Cooking},  // the walk's animation, never replaced on arrival
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.isCamera ? "camera route" : "adult route");
    House h;
    Watch watch(h);
    h.momAnimation->setEnabled(false);
    h.momPatrol->isCamera = c.isCamera;
    h.momPatrol->Init(h.route(), 0, true, false);
    if (c.isCamera) h.run(12);
    else h.runUntil([&] { return watch.arrivals.size() >= 5; }, 20);
    h.run(0.1f);
    std::vector<int> visited;
    for (const Mark& m : watch.arrivals) visited.push_back(m.index);
    visited.resize(std::min<std::size_t>(visited.size(), 5));
    EXPECT_EQ(visited, c.visited);
    EXPECT_EQ(h.state(*h.mom), static_cast<int>(c.finalState));
  }
}

TEST(EnemyPatrol, AlertedAdultIgnoresWaypointsAndDropsItsPendingMove) {
  House h;
  Watch watch(h);
  h.momPatrol->Init(h.route(), 0, false, false);
  h.runUntil([&] { return !watch.moves.empty(); }, 2);
  h.mom->getComponent<NeighbourController>()->isAlert = true;
  h.run(5);
  EXPECT_TRUE(watch.arrivals.empty());
  EXPECT_TRUE(h.waypointVolume(0)->enabled()) << "a volume entered while alerted stays on";

  // Called off: the next arrival counts again, and a restart moves on.
  h.mom->getComponent<NeighbourController>()->isAlert = false;
  h.momPatrol->redowayPointsMovementWithoutWait();
  h.runUntil([&] { return watch.arrivals.size() >= 1; }, 10);
  ASSERT_EQ(watch.arrivals.size(), 1u);
  EXPECT_EQ(watch.arrivals[0].index, 1) << "the restart walked on to the next waypoint";
}

TEST(EnemyPatrol, RestartRaisesReachedAtOnceAndMovesFiveSecondsLater) {
  House h;
  Watch watch(h);
  h.momPatrol->wayPointsData = h.route();
  h.momPatrol->redowayPointsMovement();
  EXPECT_EQ(watch.arrivals.size(), 1u);
  h.run(4.9f);
  EXPECT_TRUE(watch.moves.empty());
  h.run(0.2f);
  EXPECT_EQ(watch.moves.size(), 1u);
}

TEST(EnemyPatrol, DistractionSwallowsTheNextArrivalOnly) {
  House h;
  Watch watch(h);
  h.momPatrol->Init(h.route(), 0, false, false);
  h.runUntil([&] { return watch.arrivals.size() >= 1; }, 10);  // at W0, waiting 0.5 s
  h.momPatrol->Distract(h.waypoints[2]->transform().position());
  h.runUntil([&] { return !h.momPatrol->isDistracted; }, 10);
  EXPECT_EQ(watch.arrivals.size(), 1u) << "the distracted arrival raised nothing";
  h.runUntil([&] { return watch.arrivals.size() >= 2; }, 10);
  ASSERT_EQ(watch.arrivals.size(), 2u);
}

TEST(EnemyPatrol, RedirectedRouteUsesTheNewWaypointForEverything) {
  House h;
  Watch watch(h);
  h.momPatrol->Init(h.route(), 0, true, false);
  h.runUntil([&] { return !watch.moves.empty(); }, 2);
  h.momPatrol->RedirectPath(h.waypoints[2]);
  for (const auto& entry : h.momPatrol->wayPointsData) EXPECT_EQ(entry.get(), h.waypoints[2]);
  EXPECT_EQ(h.momAgent->destination(), h.waypoints[2]->transform().position());
  h.runUntil([&] { return watch.moves.size() >= 2; }, 10);
  ASSERT_EQ(watch.arrivals.size(), 1u);
  EXPECT_NEAR(watch.moves[1].time - watch.arrivals[0].time, h.waypoints[2]->waitTime, 2.5 / 60);
  EXPECT_NEAR(watch.moves[1].modelYaw, h.waypoints[2]->transform().eulerAngles().y, 0.5f);
}

TEST(EnemyPatrol, BrokenRouteIsReportedAndMakesNoMove) {
  struct Case {
    const char* what;
    std::vector<int> entries;  // indices into the house's waypoints, -1 for an empty entry
    const char* message;       // "" for none
  };
  const Case cases[] = {
      {"empty route", {}, ""},
      {"first entry empty", {-1, 1}, "WayPointMovement on \"Mom\": route entry 0 names no waypoint; the move is skipped"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    House h;
    Watch watch(h);
    std::vector<engine::Ref<WayPoint>> route;
    for (int i : c.entries) route.emplace_back(i < 0 ? nullptr : h.waypoints[i]);
    h.momPatrol->Init(route, 0, true, false);
    h.run(3);
    EXPECT_TRUE(watch.moves.empty());
    EXPECT_TRUE(watch.arrivals.empty());
    if (*c.message) {
      EXPECT_TRUE(h.f.e.log().contains(c.message)) << "log has no: " << c.message;
    }
  }
}

}  // namespace
