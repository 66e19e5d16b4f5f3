// The adults' reactions: a placed prank sends Mom to it, she walks in, reacts (animation state,
// the picture-in-picture view) and the level is won once, the reaction's delay after she arrived.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/enemy/Enemy_States.h"
#include "game/enemy/WayPointMovement.h"
#include "game/interaction/EnemyInteraction.h"
#include "prank_test_support.h"

namespace {

using pranktest::House;

constexpr int kAny = -1;

struct ReactionCase {
  const char* spot;      // the prank placed
  const char* reaction;  // the object it switches on, which Mom walks into
  int stateAtWin;        // Mom's animation state when the win comes, or kAny
  float winAfter;        // seconds from her entry (from the switch-on where fromSwitchOn)
  bool viewGrows;        // the picture-in-picture view ends up large
  bool fromSwitchOn = false;
};

int state(Enemy_States s) { return static_cast<int>(s); }

const ReactionCase kReactions[] = {
    {"Chair", "Spots/Chair/Pin", state(Enemy_States::AnimalTrap), 8, true},
    {"AC", "Spots/AC/Broken/Mess", kAny, 8, true},
    {"Oil", "Spots/Oil/Puddle", kAny, 6, true},
    {"RatBox", "Spots/RatBox/Rat", kAny, 5.8f, false},
    {"MeetingRoom", "Spots/MeetingRoom/Loose", state(Enemy_States::VampireSlip), 8, false},
    {"Throne", "Spots/Throne/Pin", state(Enemy_States::Screaming), 9, true},
    {"Door", "Spots/Door/Trap", kAny, 15, true},
    {"Basket", "Spots/Basket/Hung", state(Enemy_States::ShoutBeforeLeave), 10, true},
    {"Jar", "Spots/Jar/Rotten", state(Enemy_States::StandingReaction), 17, true, true},
    // 9 s at normal speed, then 15 s of game time at triple speed.
    {"Cupboard", "Spots/Cupboard/Cup", state(Enemy_States::Run), 14, true},
};

TEST(ReactionPrank, MomWalksIntoEachPlacedPrankReactsAndTheLevelIsWonAfterItsDelay) {
  for (const ReactionCase& c : kReactions) {
    SCOPED_TRACE(c.spot);
    House h;
    ASSERT_TRUE(h.loaded);
    h.place(c.spot);
    float toSwitchOn = h.runUntil([&] { return h.shown(c.reaction); }, 2);
    float toEntry = c.fromSwitchOn ? 0 : h.runUntil([&] { return h.momInside(c.reaction); }, 10);
    ASSERT_GE(toSwitchOn + toEntry, 0);
    float toWin = h.runUntil([&] { return h.won(); }, c.winAfter + 2);
    EXPECT_NEAR(toWin, c.winAfter, 0.25f);
    if (c.stateAtWin != kAny) {
      EXPECT_EQ(h.momState(), c.stateAtWin);
    }
    EXPECT_EQ(h.viewLarge(), c.viewGrows);
  }
}

TEST(ReactionPrank, TheTrapStopsMomAndHoldsHerRouteOnIt) {
  House h;
  ASSERT_TRUE(h.loaded);
  auto* patrol = h.mom().getComponent<WayPointMovement>();
  h.place("Chair");
  for (const auto& point : patrol->wayPointsData) EXPECT_EQ(point->gameObject().name(), "Pin");
  h.runUntil([&] { return !h.momAgent().enabled(); }, 10);
  EXPECT_TRUE(h.momInside("Spots/Chair/Pin"));
  EXPECT_FALSE(h.obj("Spots/Chair/Pin").getComponent<engine::BoxCollider>()->enabled());
}

TEST(ReactionPrank, TheLooseChairGivesWayUnderMom) {
  House h;
  ASSERT_TRUE(h.loaded);
  h.place("MeetingRoom");
  h.runUntil([&] { return h.momInside("Spots/MeetingRoom/Loose"); }, 10);
  h.run(0.1f);
  EXPECT_FALSE(h.shown("Spots/MeetingRoom/MeetingChair"));
  EXPECT_FALSE(h.shown("Spots/MeetingRoom/Broken"));
  h.run(1);
  EXPECT_TRUE(h.shown("Spots/MeetingRoom/Broken"));
}

TEST(ReactionPrank, TheChilliRunsTheGameAtTripleSpeed) {
  House h;
  ASSERT_TRUE(h.loaded);
  h.place("Cupboard");
  h.runUntil([&] { return h.momInside("Spots/Cupboard/Cup"); }, 10);
  h.run(3.2f);
  EXPECT_FALSE(h.shown("Spots/Cupboard/Cup/Mug"));
  h.run(6);
  EXPECT_TRUE(h.shown("Spots/Cupboard/Cup/Mug"));
  EXPECT_FLOAT_EQ(h.e.time().timeScale, 3);
  EXPECT_TRUE(h.mom().getComponent<WayPointMovement>()->isGhost);
}

// Reactions a mission step switches on, and the plain volumes Mom is sent into.
struct StepCase {
  const char* reaction;
  bool redirects;  // carries a WayPoint that draws Mom; otherwise she is sent there
  int state;       // Mom's animation state shortly after she walks in, or kAny
  float winAfter;  // seconds from her entry, or -1: no win
};

const StepCase kSteps[] = {
    {"Reactions/SwappedBottle", true, kAny, 26},
    {"Reactions/HotSeat", true, state(Enemy_States::ShoutBeforeLeave), -1},
    // a reaction that sets no state of its own: she takes up the state of its point as she arrives
    {"Reactions/Handover", true, state(Enemy_States::Cooking), 20},
    {"Reactions/Cake", false, state(Enemy_States::ShoutInFear), 5},
    {"Reactions/Bedroom", false, state(Enemy_States::ShoutInFear), 5},
    {"Reactions/PinSeat", false, state(Enemy_States::AnimalTrap), -1},
};

TEST(ReactionPrank, MissionStepReactionsAndPlainVolumes) {
  for (const StepCase& c : kSteps) {
    SCOPED_TRACE(c.reaction);
    House h;
    ASSERT_TRUE(h.loaded);
    h.obj(c.reaction).setActive(true);
    if (!c.redirects) h.momAgent().setDestination(h.obj(c.reaction).transform().position());
    ASSERT_GE(h.runUntil([&] { return h.momInside(c.reaction); }, 10), 0);
    h.run(0.2f);
    if (c.state != kAny) {
      EXPECT_EQ(h.momState(), c.state);
    }
    if (c.winAfter < 0) {
      h.run(30);
      EXPECT_FALSE(h.won());
    } else {
      EXPECT_NEAR(h.runUntil([&] { return h.won(); }, c.winAfter + 2) + 0.2f, c.winAfter, 0.25f);
    }
  }
}

TEST(ReactionPrank, ThePinTrapsMomsBodyForTenSecondsAndPinchesOnlyHerPelvis) {
  House h;
  ASSERT_TRUE(h.loaded);
  h.obj("Reactions/PinSeat").setActive(true);
  h.momAgent().setDestination(h.obj("Reactions/PinSeat").transform().position());
  h.runUntil([&] { return !h.momAgent().enabled(); }, 10);
  h.run(9.5f);
  EXPECT_FALSE(h.momAgent().enabled());
  h.run(0.7f);
  EXPECT_TRUE(h.momAgent().enabled());
  EXPECT_FALSE(h.won());

  // The lady's pelvis bone, by its name, sitting on a fresh pin.
  House lady;
  ASSERT_TRUE(lady.loaded);
  engine::SceneObject* pelvis = lady.e.createObject("LadyPelvis");
  pelvis->transform().setPosition({-5, 0, 0});
  auto* bone = pelvis->addComponent<engine::SphereCollider>();
  bone->isKinematic = true;
  lady.obj("Reactions/PinSeat").setActive(true);
  lady.run(0.1f);
  pelvis->transform().setPosition(lady.obj("Reactions/PinSeat").transform().position() + engine::Vec3{0, 0.5f, 0});
  lady.run(0.2f);
  EXPECT_EQ(lady.momState(), state(Enemy_States::PinReaction));
  EXPECT_TRUE(lady.momAgent().enabled());
  EXPECT_NEAR(lady.runUntil([&] { return lady.won(); }, 7) + 0.2f, 5, 0.25f);
}

TEST(ReactionPrank, WithRedirectionOffMomKeepsHerRoute) {
  House h;
  ASSERT_TRUE(h.loaded);
  h.momAgent().setDestination({5, 0, 10});
  h.obj("Reactions/Handover").getComponent<EnemyInteraction>()->disableRedirection = true;
  h.obj("Reactions/Handover").setActive(true);
  h.run(4);
  EXPECT_LT((h.momPosition() - engine::Vec3{5, 0, 10}).length(), 0.2f);
}

TEST(ReactionPrank, ThePinDetectorShowsTheTrialButtonWhileAPinIsInIt) {
  House h;
  ASSERT_TRUE(h.loaded);
  engine::SceneObject* pin = h.e.createObject("Pin");
  pin->setTag("pinObject");
  pin->addComponent<engine::SphereCollider>()->isKinematic = true;
  pin->transform().setPosition({-12, 0.5f, 4});
  h.run(0.1f);
  EXPECT_FALSE(h.shown("Canvas/HUD/TrialButton"));
  pin->transform().setPosition({-12, 0.5f, 0});
  h.run(0.1f);
  EXPECT_TRUE(h.shown("Canvas/HUD/TrialButton"));
  pin->transform().setPosition({-12, 0.5f, 4});
  h.run(0.1f);
  EXPECT_FALSE(h.shown("Canvas/HUD/TrialButton"));

  // With the pin in, the button is there while the child stands by it, not across the house.
  pin->transform().setPosition({-12, 0.5f, 0});
  engine::SceneObject* child = h.e.createObject("Child");
  child->setTag("PlayerCam");
  child->addComponent<engine::SphereCollider>()->isKinematic = true;
  child->transform().setPosition({-12, 0.5f, 0.2f});
  h.run(0.1f);
  EXPECT_TRUE(h.shown("Canvas/HUD/TrialButton"));
  child->transform().setPosition({-12, 0.5f, 6});
  h.run(0.1f);
  EXPECT_FALSE(h.shown("Canvas/HUD/TrialButton"));
  child->transform().setPosition({-12, 0.5f, 0.2f});
  h.run(0.1f);
  EXPECT_TRUE(h.shown("Canvas/HUD/TrialButton"));
  h.obj("Reactions/PinDetector").setActive(false);
  EXPECT_FALSE(h.shown("Canvas/HUD/TrialButton")) << "a placed pin's volume takes the button with it";
}

}  // namespace
