// Prank spots: a placement happens only with the object it depends on, shows the prank, gives the
// walk back and happens once; frozen spots never leave the child stuck.
#include <gtest/gtest.h>

#include "game/core/PreferenceManager.h"
#include "game/interaction/PrankSpot.h"
#include "prank_test_support.h"

namespace {

using pranktest::House;

struct SpotCase {
  const char* spot;
  const char* shows;   // switched on by the placement
  const char* hides;   // switched off by it, or null
  bool needsObject;    // false: -1, placed with an empty inventory
  bool freezes;        // the child stands still from entry until it places
};

const SpotCase kSpots[] = {
    {"Chair", "Spots/Chair/Pin", nullptr, true, true},
    {"AC", "Spots/AC/Broken", "Spots/AC/Unit", true, false},
    {"Oil", "Spots/Oil/Puddle", nullptr, false, false},
    {"RatBox", "Spots/RatBox/Rat", nullptr, true, false},
    {"MeetingRoom", "Spots/MeetingRoom/Loose", nullptr, true, false},
    {"Throne", "Spots/Throne/Pin", nullptr, true, true},
    {"Door", "Spots/Door/Trap", nullptr, true, true},
    {"Basket", "Spots/Basket/Hung", nullptr, true, false},
    {"Jar", "Spots/Jar/Rotten", "Spots/Jar/Fresh", true, true},
    {"Cupboard", "Spots/Cupboard/Cup", nullptr, true, false},
};

TEST(PrankPlacement, EachSpotPlacesOnlyWithItsObjectAndOnlyOnce) {
  for (const SpotCase& c : kSpots) {
    SCOPED_TRACE(c.spot);
    House h;
    ASSERT_TRUE(h.loaded);
    h.walkInto(c.spot);
    h.run(0.6f);
    if (c.needsObject) {
      // The tool spot shows no button at all without the tool; the others refuse the press.
      EXPECT_EQ(h.pressUse(), std::string(c.spot) != "Cupboard");
      h.run(1.5f);
      EXPECT_FALSE(h.shown(c.shows));
      h.give(pranktest::kObjectId);
      h.walkAway();
      h.walkInto(c.spot);
      h.run(0.6f);
    }
    EXPECT_EQ(h.walkingSpeed(), c.freezes ? 0 : 3);
    ASSERT_TRUE(h.pressUse());
    h.run(1.5f);
    EXPECT_TRUE(h.shown(c.shows));
    if (c.hides) {
      EXPECT_FALSE(h.shown(c.hides));
    }
    EXPECT_EQ(h.walkingSpeed(), 3);
    // Placed: the button and its panel are gone and the spot's volume is off.
    EXPECT_FALSE(h.shown("Canvas/HUD/UsePanel"));
    EXPECT_FALSE(h.pressUse());
    EXPECT_FALSE(h.obj(std::string("Spots/") + c.spot).getComponent<engine::BoxCollider>()->enabled());
  }
}

TEST(PrankPlacement, AFrozenSpotGivesTheWalkBackWhenTheChildLeavesWithoutPlacing) {
  House h;
  ASSERT_TRUE(h.loaded);
  h.walkInto("Chair");
  EXPECT_EQ(h.walkingSpeed(), 0);
  h.run(0.6f);
  EXPECT_TRUE(h.pressUse());  // nothing happens: no pin yet
  EXPECT_EQ(h.walkingSpeed(), 0);
  h.walkAway();
  EXPECT_EQ(h.walkingSpeed(), PrankSpot::WALK_SPEED);
  EXPECT_FALSE(h.shown("Spots/Chair/Pin"));

  // A spot that never froze leaves the walk as it is.
  h.obj("Player").getComponent<Controller3DExample>()->movementSpeed = 9;
  h.walkInto("AC");
  h.walkAway();
  EXPECT_EQ(h.walkingSpeed(), 9);
}

TEST(PrankPlacement, WithTheKeyTutorialDoneTheButtonShowsAtOnceAndNothingFreezes) {
  House h;
  ASSERT_TRUE(h.loaded);
  PreferenceManager::setKeyTutorialValue(1);
  h.walkInto("Throne");
  EXPECT_EQ(h.walkingSpeed(), 3);
  EXPECT_TRUE(h.shown("Canvas/HUD/UsePanel/UseButton"));
}

TEST(PrankPlacement, TheSharedButtonRunsOnlyTheSpotTheChildStandsIn) {
  House h;
  ASSERT_TRUE(h.loaded);
  h.give(pranktest::kObjectId);
  h.walkInto("AC");
  h.walkAway();
  h.walkInto("RatBox");
  ASSERT_TRUE(h.pressUse());
  EXPECT_TRUE(h.shown("Spots/RatBox/Rat"));
  EXPECT_TRUE(h.shown("Spots/AC/Unit"));
  EXPECT_FALSE(h.shown("Spots/AC/Broken"));

  // The placement put the button's panel away; the next spot's button still shows and works.
  h.walkAway();
  h.walkInto("AC");
  EXPECT_TRUE(h.shown("Canvas/HUD/UsePanel/UseButton"));
  ASSERT_TRUE(h.pressUse());
  EXPECT_TRUE(h.shown("Spots/AC/Broken"));
}

TEST(PrankPlacement, TheCrowbarDoorShowsWhatIsMissingThenItsButtonWithPanelAndIcon) {
  House h;
  ASSERT_TRUE(h.loaded);
  h.walkInto("Shed");
  EXPECT_TRUE(h.shown("Canvas/HUD/UsePanel/Prompt"));
  EXPECT_FALSE(h.shown("Canvas/HUD/UsePanel/UseButton"));
  h.walkAway();
  EXPECT_FALSE(h.shown("Canvas/HUD/UsePanel/Prompt"));

  h.give(pranktest::kObjectId);
  h.walkInto("Shed");
  EXPECT_TRUE(h.shown("Canvas/HUD/UsePanel/UseButton/Icon"));
  ASSERT_TRUE(h.pressUse());
  EXPECT_FALSE(h.shown("Canvas/HUD/UsePanel"));
  // Never marked as done: coming back shows the button again.
  h.walkAway();
  h.walkInto("Shed");
  EXPECT_TRUE(h.shown("Canvas/HUD/UsePanel/UseButton"));
}

TEST(PrankPlacement, MixingTheBottleNeedsNothingAndRepeatsWhileTheChildStaysIn) {
  House h;
  ASSERT_TRUE(h.loaded);
  h.walkInto("Bottles");
  ASSERT_TRUE(h.pressUse());
  EXPECT_TRUE(h.obj("Spots/Bottles/Mixer").getComponent<engine::Animator>()->enabled());
  EXPECT_TRUE(h.shown("Spots/Bottles/DyeTrigger"));
  EXPECT_TRUE(h.shown("Spots/Bottles/Escape"));
  h.run(3);
  EXPECT_FALSE(h.shown("Spots/Bottles/Spare"));
  EXPECT_FALSE(h.shown("Spots/Bottles/Escape"));
  EXPECT_TRUE(h.pressUse());
  EXPECT_TRUE(h.shown("Spots/Bottles/Escape"));
}

TEST(PrankPlacement, TheWaterTrapRigsTheMainDoorAndTurnsTheChildToTheWayOut) {
  House h;
  ASSERT_TRUE(h.loaded);
  h.place("Door");
  EXPECT_TRUE(h.shown("MainDoor/Frame/Bucket"));
  h.run(2.5f);
  // Facing the way out at (9, -12) from the spot at (1, -4).
  engine::Transform& body = h.obj("Player/PlayerCam").transform();
  engine::Vec3 forward = body.forward();
  engine::Vec3 want = engine::Vec3{9, 0, -12} - body.position();
  forward.y = want.y = 0;
  EXPECT_GT(engine::Vec3::dot(forward.normalized(), want.normalized()), 0.95f);
}

}  // namespace
