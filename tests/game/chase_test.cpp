// Mom's chase and catch, the power-ups as she lives them, and the race end.
#include "engine/anim/Animation.h"
#include "game/enemy/CatchPlayer.h"
#include "game/enemy/CheckPlayer.h"
#include "game/enemy/EnemyAnimationController.h"
#include "game/enemy/WayPointMovement.h"
#include "game/player/Controller3DExample.h"
#include "sight_test_support.h"

namespace {

using sighttest::House;

// Plays the adult's chase in a test house: the child is placed near her, frames run until she
// raises the alert, and the end of the alert marks the catch or the chase being called off. Each
// test builds its own House, and the race test builds one for each outcome. Results are read from
// the level's outcome, the fail screen and the animator's state. A negative time from secondsUntil
// is taken to mean that the condition never came within the limit.
float distanceToChild(House& h) { return engine::Vec3::distance(h.mom->transform().position(), h.child->transform().position()); }
int momState(House& h) { return h.mom->getComponent<engine::Animator>()->getInteger("State"); }

TEST(ChaseTest, TheChildWalkingIntoViewIsCaughtAndTheFailScreenShowsFourSecondsLater) {
  House h;
  h.placeChild({-3.5f, 0, -1.5f});  // off to her side, so that facing the child is a real turn
  float caughtAfter = h.secondsUntil([&] { return h.momCtrl->isAlert; }, 1);
  ASSERT_GE(caughtAfter, 0) << "not seen";
  EXPECT_EQ(momState(h), static_cast<int>(Enemy_States::Run));
  EXPECT_FALSE(h.mom->getComponent<WayPointMovement>()->enabled()) << "the patrol is off during the chase";
  EXPECT_FALSE(h.momCtrl->neighborCam->activeSelf());

  // The alert dropping again is the sign of the catch, so the checks below describe the moment
  // just after it.
  ASSERT_GE(h.secondsUntil([&] { return !h.momCtrl->isAlert; }, 10), 0) << "never caught";
  EXPECT_LE(distanceToChild(h), NeighbourController::CATCH_DISTANCE);
  EXPECT_EQ(h.outcome(), "failed");
  EXPECT_EQ(momState(h), static_cast<int>(Enemy_States::LevelEndYelling));
  EXPECT_FALSE(h.momCtrl->NavAgent->enabled()) << "the adult stays where it caught the child";
  EXPECT_FALSE(h.child->getComponent<Controller3DExample>()->isActive);
  engine::Vec3 toCam = h.e.find("Player/PlayerCam")->transform().position() - h.mom->transform().position();
  // Height is dropped so that only her turn about the vertical axis counts. A dot product above
  // 0.99 between unit vectors means she is within about 8 degrees of the camera.
  toCam.y = 0;
  EXPECT_GT(engine::Vec3::dot(h.mom->transform().forward(), toCam.normalized()), 0.99f) << "she faces the child";

  // Timing starts at the catch, because the wait above stopped there. A screen that never shows
  // gives a negative time, which fails the comparison too.
  float shownAfter = h.secondsUntil([&] { return h.failScreenShown(); }, 6);
  EXPECT_NEAR(shownAfter, NeighbourController::FAIL_DELAY, 0.1f);
}

TEST(ChaseTest, ASecondAlertDuringAChaseIsIgnored) {
  House h;
  h.placeChild({0, 0, -2});
  ASSERT_GE(h.secondsUntil([&] { return h.momCtrl->isAlert; }, 1), 0);
  // A target other than the child, so that the check on Target can tell whether the second alert
  // replaced it.
  engine::SceneObject* decoy = h.e.createObject("Decoy");
  int alerts = 0;
  // Added only after the first alert has been raised, so the count stays 0 unless the second call
  // raises another.
  NeighbourController::OnAlert.add(&alerts, 1, [&] { ++alerts; });
  h.momCtrl->Alert(decoy);
  EXPECT_EQ(h.momCtrl->Target.get(), h.child);
  EXPECT_EQ(alerts, 0) << "no second alert is raised";
  ASSERT_GE(h.secondsUntil([&] { return !h.momCtrl->isAlert; }, 10), 0);
  EXPECT_EQ(h.outcome(), "failed");
}

// A catch that must fail nothing: the level won during the chase, or the adult stunned.
TEST(ChaseTest, ACatchAfterAWinOrByAStunnedAdultFailsNothing) {
  // One way of spoiling the catch: during runs between the alert and the catch, and outcome is
  // what the level must report at the end.
  struct Case {
    const char* name;
    std::function<void(House&)> during;
    const char* outcome;
  };
  const Case cases[] = {
      // A win that leaves the adults in the house (the win screen without the win sequence).
      {"won", [](House& h) { h.hud->ShowLevelCompleteAfterDelay(); }, "won"},
      {"stunned", [](House& h) { h.momCtrl->Stun(); }, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    House h;
    h.placeChild({0, 0, -2});
    ASSERT_GE(h.secondsUntil([&] { return h.momCtrl->isAlert; }, 1), 0);
    c.during(h);
    // Neither a won level nor a stunned adult moves any more: bring the child to her.
    h.placeChild(h.mom->transform().position() + engine::Vec3{0, 0, -1});
    ASSERT_GE(h.secondsUntil([&] { return !h.momCtrl->isAlert; }, 1), 0) << "the catch ends the chase";
    // Runs on well after the catch, since a fail screen comes with a delay and would be missed by
    // checking at once.
    h.run(5);
    EXPECT_EQ(h.outcome(), c.outcome);
    EXPECT_FALSE(h.failScreenShown());
    EXPECT_NE(momState(h), static_cast<int>(Enemy_States::LevelEndYelling));
  }
}

// No frame runs in this test, so stunning and recovering must switch the agent, the animator and
// the looking within the calls themselves.
TEST(ChaseTest, StunFreezesTheAdultAndRecoveryLooksAgain) {
  House h;
  h.momCtrl->Stun();
  EXPECT_TRUE(h.momCtrl->stunned);
  EXPECT_FALSE(h.momCtrl->NavAgent->enabled());
  EXPECT_FALSE(h.mom->getComponent<engine::Animator>()->enabled());
  // The flag is set although nobody was found: while it is true she does not look for the child,
  // and recovery must clear it.
  EXPECT_TRUE(h.momRelay->foundPlayer) << "stopped looking";
  h.momCtrl->RecoverFromStun();
  EXPECT_FALSE(h.momCtrl->stunned);
  EXPECT_TRUE(h.momCtrl->NavAgent->enabled());
  EXPECT_TRUE(h.mom->getComponent<engine::Animator>()->enabled());
  EXPECT_FALSE(h.momRelay->foundPlayer);
}

TEST(ChaseTest, InvisibilityCallsTheChaseOffAndTheRouteResumes) {
  House h;
  auto* patrol = h.mom->getComponent<WayPointMovement>();
  int reached = 0;
  // Counting starts before the chase, so the 1 expected later also shows that the alert itself
  // raised no reached event.
  patrol->OnWayPointReached.add(&reached, 1, [&] { ++reached; });
  h.placeChild({0, 0, -2});
  ASSERT_GE(h.secondsUntil([&] { return h.momCtrl->isAlert; }, 1), 0);
  h.momCtrl->LoseSight();
  EXPECT_FALSE(h.momCtrl->isAlert);
  EXPECT_EQ(h.momCtrl->Target.get(), nullptr);
  EXPECT_TRUE(patrol->enabled());
  EXPECT_EQ(reached, 1) << "the route's reached event comes at once";
  EXPECT_FLOAT_EQ(h.momCtrl->NavAgent->stoppingDistance, NeighbourController::PATROL_STOPPING_DISTANCE);
  // The child still stands where she saw it, so three seconds without a catch show that she has
  // stopped both chasing and looking. The half unit leaves room for a little drift.
  engine::Vec3 stoppedAt = h.mom->transform().position();
  h.run(3);
  EXPECT_LT(engine::Vec3::distance(h.mom->transform().position(), stoppedAt), 0.5f) << "she stands";
  EXPECT_EQ(h.outcome(), "none");
  h.momCtrl->RegainSight();
  EXPECT_FALSE(h.momRelay->foundPlayer);
}

TEST(ChaseTest, TargetActiveKeepsOnlyTheSecondToLastWaypoint) {
  House h;
  auto* patrol = h.mom->getComponent<WayPointMovement>();
  std::vector<engine::Ref<WayPoint>> points;
  for (const char* name : {"a", "b", "c"}) points.emplace_back(h.e.createObject(name)->addComponent<WayPoint>());
  // A single entry has no second to last, so the call must leave the route as it is.
  patrol->wayPointsData = {points[0]};
  h.momCtrl->onTargetActive();
  EXPECT_EQ(patrol->wayPointsData[0].get(), points[0].get()) << "a route of one entry is left alone";
  patrol->wayPointsData = points;
  h.momCtrl->onTargetActive();
  // With a, b and c the second to last is b, at index 1, and each entry of the route must now
  // point to it.
  for (auto& entry : patrol->wayPointsData) EXPECT_EQ(entry.get(), points[1].get());
}

TEST(ChaseTest, TheRaceEndWinsWhenTheChildWaitsAtTheSafeSpotAndFailsOtherwise) {
  for (bool atSafeSpot : {true, false}) {
    SCOPED_TRACE(atSafeSpot ? "at the safe spot" : "left the safe spot");
    House h;
    auto* spot = h.e.createObject("SafeSpot")->addComponent<CheckPlayer>();
    // Set directly, so the result rests on this flag and not on where the child stands.
    spot->IsPlayer = atSafeSpot;
    engine::SceneObject* end = h.e.createObject("RaceEnd");
    // The trigger is put on the adult herself, so the race ends within the first frames without
    // her having to walk there.
    end->transform().setPosition(h.mom->transform().position());
    end->addComponent<engine::BoxCollider>()->isTrigger = true;
    end->addComponent<CatchPlayer>()->player = spot;
    h.run(0.2f);
    EXPECT_EQ(h.outcome(), atSafeSpot ? "won" : "none");
    if (atSafeSpot) continue;
    EXPECT_EQ(momState(h), static_cast<int>(Enemy_States::Attack));
    float failedAfter = h.secondsUntil([&] { return h.failScreenShown(); }, 4);
    // The 0.2 s already run count towards the attack, so only the rest of ATTACK_TIME remains; the
    // tolerance covers the frames before the trigger was noticed.
    EXPECT_NEAR(failedAfter, CatchPlayer::ATTACK_TIME - 0.2f, 0.1f);
  }
}

}  // namespace
