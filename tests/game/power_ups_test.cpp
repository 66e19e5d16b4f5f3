// The power-ups as the HUD's buttons fire them, in the sight tests' room: Mom faces the child's
// corner across the room, 12 m away.
#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/core/PreferenceManager.h"
#include "game/enemy/WayPointMovement.h"
#include "game/player/Controller3DExample.h"
#include "game/player/MouseLook2.h"
#include "sight_test_support.h"

namespace {

struct PowerUpRoom : sighttest::House {
  PowerUpRoom() { hud->player = child; }
  void press(const char* op) { e.call(*hud, op); }
  bool momFrozen() const { return !momCtrl->NavAgent->enabled() && !mom->getComponent<engine::Animator>()->enabled(); }
};

TEST(PowerUps, TheStunGunFreezesTheNearestAdultWithinRangeForFiveSeconds) {
  PowerUpRoom r;
  // 12 m away: nothing is spent, nothing happens.
  r.press("Stunned");
  EXPECT_FALSE(r.momCtrl->stunned);
  EXPECT_FALSE(r.hud->isStunned);
  EXPECT_EQ(PreferenceManager::GetStunCounter(), 2);
  // In her view at 8 m: she freezes and cannot see the child while frozen.
  r.placeChild({0, 0, -2});
  r.press("Stunned");
  EXPECT_TRUE(r.momCtrl->stunned);
  EXPECT_TRUE(r.momFrozen());
  EXPECT_EQ(PreferenceManager::GetStunCounter(), 1);
  EXPECT_EQ(PreferenceManager::stunCounter, 1);
  r.press("Stunned");  // a second shot during the stun is refused
  EXPECT_EQ(PreferenceManager::GetStunCounter(), 1);
  r.run(4.9f);
  EXPECT_TRUE(r.momFrozen());
  EXPECT_FALSE(r.momCtrl->isAlert) << "a stunned adult sees nothing";
  r.run(0.2f);
  EXPECT_FALSE(r.momCtrl->stunned);
  EXPECT_FALSE(r.momFrozen());
  EXPECT_FALSE(r.hud->isStunned);
  // Awake again, she sees the child still standing in her view.
  EXPECT_GE(r.secondsUntil([&] { return r.momCtrl->isAlert; }, 1), 0);
}

TEST(PowerUps, TheStunGunReachesUpToJustUnderTenMetres) {
  struct Case {
    float z;  // Mom stands at z = 6
    bool stuns;
  };
  for (Case c : {Case{-4, false}, Case{-3.9f, true}}) {
    PowerUpRoom r;
    r.placeChild({0, 0, c.z});
    r.press("Stunned");
    EXPECT_EQ(r.momCtrl->stunned, c.stuns) << "at " << 6 - c.z << " m";
    EXPECT_EQ(PreferenceManager::GetStunCounter(), c.stuns ? 1 : 2);
  }
}

TEST(PowerUps, AStunDuringAChaseEndsItAndGivesTheControlsBack) {
  PowerUpRoom r;
  r.placeChild({0, 0, -1});
  ASSERT_GE(r.secondsUntil([&] { return r.momCtrl->isAlert; }, 1), 0);
  auto* locomotion = r.child->getComponent<Controller3DExample>();
  EXPECT_EQ(locomotion->movementSpeed, 0);
  r.press("Stunned");
  EXPECT_FALSE(r.momCtrl->isAlert);
  EXPECT_EQ(locomotion->movementSpeed, 3);
  EXPECT_TRUE(r.child->getComponent<MouseLook2>()->enabled());
  EXPECT_TRUE(r.hud->joyStick->activeSelf());
}

TEST(PowerUps, InvisibilityHidesTheChildForTenSecondsWhateverTheWaypointsSay) {
  PowerUpRoom r;
  r.press("Invisible");
  EXPECT_EQ(PreferenceManager::GetInvisibleCounter(), 99);
  r.placeChild({0, 0, -1});
  r.run(1);
  // A waypoint that switches looking back on does not end invisibility.
  r.momRelay->StartLookingForTarget();
  r.run(8.8f);
  EXPECT_FALSE(r.momCtrl->isAlert) << "unseen for 10 s";
  EXPECT_GE(r.secondsUntil([&] { return r.momCtrl->isAlert; }, 0.7f), 0) << "seen within a look after 10 s";
}

TEST(PowerUps, InvisibilityCallsAChaseOffAndTheChildMovesAgain) {
  PowerUpRoom r;
  r.placeChild({0, 0, -1});
  ASSERT_GE(r.secondsUntil([&] { return r.momCtrl->isAlert; }, 1), 0);
  r.press("Invisible");
  r.press("Invisible");  // twice: two charges, visible again 10 s after the first
  EXPECT_EQ(PreferenceManager::GetInvisibleCounter(), 98);
  EXPECT_FALSE(r.momCtrl->isAlert);
  EXPECT_EQ(r.child->getComponent<Controller3DExample>()->movementSpeed, 3);
  EXPECT_TRUE(r.hud->HUDITems->activeSelf());
  r.run(5);
  EXPECT_EQ(r.outcome(), "none");
  // The chase's sight volume starts testing again only when the child comes back into it.
  r.placeChild({0, 0, -6});
  r.run(5.5f);
  EXPECT_FALSE(r.hud->isInvisible);
  r.placeChild({0, 0, -1});
  EXPECT_GE(r.secondsUntil([&] { return r.momCtrl->isAlert; }, 1), 0);
}

TEST(PowerUps, NoChargesLeftOffersARewardedVideoInsteadOfFiring) {
  PowerUpRoom r;
  PreferenceManager::SetStunCounter(0);
  engine::SceneObject* panel = r.e.createObject("RewardedPanel", r.hud->transform().gameObject().parent());
  panel->setActive(false);
  r.hud->rewardedPanel = panel;
  r.placeChild({0, 0, -3});
  r.press("Stunned");
  EXPECT_FALSE(r.momCtrl->stunned);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(r.hud->rewardedKey, 2);
  EXPECT_EQ(r.e.time().timeScale, 0);
  r.press("HideRewardedPanel");
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(r.e.time().timeScale, 1);
}

TEST(PowerUps, DistractSendsTheAdultBackToHerRoute) {
  PowerUpRoom r;
  auto* patrol = r.mom->getComponent<WayPointMovement>();
  patrol->setEnabled(false);  // as a chase leaves it
  int reached = 0;
  patrol->OnWayPointReached.add(&reached, 1, [&] { ++reached; });
  r.press("Distract");
  EXPECT_TRUE(patrol->enabled());
  EXPECT_EQ(reached, 1) << "back on her route: the reached event comes at once, the next walk after her wait";
}

}  // namespace
