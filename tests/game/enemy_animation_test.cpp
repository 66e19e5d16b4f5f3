// The adults' "State" animation parameter: walking, running once pranked, each waypoint's own
// animation and watching switch, and the class-wide prank events that every enabled adult answers.
#include <gtest/gtest.h>

#include "enemy_test_support.h"
#include "game/core/Gravity.h"
#include "game/enemy/AngryAnimation.h"
#include "game/enemy/MomAnimEvents.h"
#include "game/enemy/NeighbourController.h"
#include "game/enemy/VandalizeRun.h"
#include "game/interaction/AngryReaction.h"
#include "game/interaction/BlanketTrigger.h"
#include "game/interaction/CatPlaced.h"
#include "game/interaction/ChairReaction.h"
#include "game/interaction/OnMouseTrap.h"
#include "game/interaction/PinReaction.h"
#include "game/interaction/TrapReaction.h"
#include "game/interaction/VandalizeFloorReaction.h"
#include "game/ui/hud/ChangeHairColorClass.h"

namespace {

using enemytest::House;
using S = Enemy_States;

TEST(EnemyAnimation, StateFollowsWalkOrRunAndEachWaypointsAnimation) {
  struct Case {
    bool ghost;
    S walking;
  };
  for (const Case& c : {Case{false, S::Walk}, Case{true, S::Run}}) {
    SCOPED_TRACE(c.ghost ? "pranked" : "not pranked");
    House h;
    h.momPatrol->isGhost = c.ghost;
    std::vector<int> whileWalking, onArrival;
    int lastArrival = -1;
    h.momPatrol->OnWayPointReached.add(&h, 1, [&] { lastArrival = h.momPatrol->nextLocation; });
    h.momPatrol->Init(h.route(), 0, false, false);
    // Sample the state a few frames into each walk and a few frames after each arrival.
    int walkSeen = -1, arrivalSeen = -1;
    h.runUntil(
        [&] {
          if (h.momAgent->hasPath() && h.momAgent->remainingDistance() > 1 && walkSeen != h.momPatrol->nextLocation) {
            walkSeen = h.momPatrol->nextLocation;
            whileWalking.push_back(h.state(*h.mom));
          }
          if (lastArrival >= 0 && arrivalSeen != lastArrival) {
            arrivalSeen = lastArrival;
            onArrival.push_back(h.state(*h.mom));
          }
          return onArrival.size() == 3;
        },
        20);
    const int walk = static_cast<int>(c.walking);
    EXPECT_EQ(whileWalking, (std::vector<int>{walk, walk, walk})) << "every waypoint asks for Cooking on the way";
    EXPECT_EQ(onArrival, (std::vector<int>{static_cast<int>(S::Cooking), static_cast<int>(S::DishWashing),
                                           static_cast<int>(S::DozingInChair)}));
    // W0 and W2 watch for the child: one start each on Mom's relay. W1 does not: its stop goes to
    // Mom's relay and to the relay tagged "alert", which is Mom's own too.
    EXPECT_EQ(h.f.e.log().count("Startttt"), 2);
    EXPECT_EQ(h.f.e.log().count("Stopppp"), 2);
    EXPECT_EQ(h.f.e.log().count("Waypoint has been reached"), 3);
  }
}

TEST(EnemyAnimation, ClassWideEventsReachEveryEnabledAdult) {
  struct Case {
    const char* what;
    BasicCallBack* event;
    int state;  // -1: left as it was
  };
  const Case cases[] = {
      {"alert", &NeighbourController::OnAlert, -1},
      {"pin pinch", &PinReaction::OnPinPinchReaction, static_cast<int>(S::PinReaction)},
      {"angry shout", &AngryAnimation::shoutAnimation, static_cast<int>(S::ShoutInFear)},
      {"pin trap", &PinReaction::OnTrapReaction, static_cast<int>(S::AnimalTrap)},
      {"angry trap", &AngryReaction::OnTrapReaction, static_cast<int>(S::AnimalTrap)},
      {"animal trap", &TrapReaction::OnTrapReaction, static_cast<int>(S::AnimalTrap)},
      {"mouse trap", &OnMouseTrap::OnMouseTrapEnable, static_cast<int>(S::FingerTrapped)},
      {"chair fear", &ChairReaction::fearAnimation, static_cast<int>(S::VampireSlip)},
      {"hair colour", &ChangeHairColorClass::ChangeColor, static_cast<int>(S::Run)},
      {"blanket room", &BlanketTrigger::OnReachedAtRoom, static_cast<int>(S::ShoutInFear)},
      {"vandalize run", &VandalizeRun::runAnim, static_cast<int>(S::Run)},
      {"cake floor", &VandalizeFloorReaction::fearAnimationCake, static_cast<int>(S::ShoutInFear)},
      {"cat placed", &CatPlaced::CatPlace, -1},
      {"chandelier", &Gravity::reached, static_cast<int>(S::ShoutInFear)},
  };
  House h;
  h.run(0.1f);
  constexpr int untouched = 99;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int expected = c.state < 0 ? untouched : c.state;
    // Dad's driver switched off hears nothing; switched on again it answers like Mom's.
    h.dadAnimation->setEnabled(false);
    for (engine::SceneObject* adult : {h.mom, h.dad}) h.setState(*adult->getComponent<engine::Animator>(), untouched);
    c.event->raise();
    EXPECT_EQ(h.state(*h.mom), expected);
    EXPECT_EQ(h.state(*h.dad), untouched);

    h.dadAnimation->setEnabled(true);
    for (engine::SceneObject* adult : {h.mom, h.dad}) h.setState(*adult->getComponent<engine::Animator>(), untouched);
    c.event->raise();
    EXPECT_EQ(h.state(*h.mom), expected);
    EXPECT_EQ(h.state(*h.dad), expected);
  }
}

TEST(EnemyAnimation, SitAndStandEventsFollowTheAdultsController) {
  House h;
  auto* momEvents = h.mom->addComponent<MomAnimEvents>();
  momEvents->mom = h.mom;
  auto* sitter = h.mom->getComponent<NeighbourController>();
  h.f.e.callOnObject(*h.mom, "NpcSit");
  EXPECT_TRUE(sitter->isSit);
  h.f.e.callOnObject(*h.mom, "NpcStand");
  EXPECT_FALSE(sitter->isSit);
  h.f.e.callOnObject(*h.mom, "playFootSound");  // no footstep source: nothing happens
}

}  // namespace
