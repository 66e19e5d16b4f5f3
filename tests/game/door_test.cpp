/*
 * Drives the doors of a small test house through the running game: a test places the child, taps
 * HUD buttons or lets Mom walk, then reads the door's isOpen flag, the leaf's angle and which
 * buttons show. Volumes, swings and timers need simulated time, which passes inside standAt, tap
 * and run, so the order and length of those calls decide what an expectation sees. The last test
 * leaves the house out and checks how many locks DoorLocks switches on in a bare scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "door_test_support.h"
#include "engine/physics/Collider.h"
#include "game/interaction/DoorLocks.h"
#include "game/player/Controller3DExample.h"

namespace {

using doortest::House;

// The two pop-up checks bracket its lifetime: a little over 1 s after the tap it must still show,
// and a little over 2.1 s after it must be gone. The angle is read as well as isOpen, so a leaf
// that swings without the flag also fails.
TEST(Doors, ALockedDoorRefusesWithItsPopUpForTwoSeconds) {
  House h("door-locked");
  h.standAt(5, 2);
  ASSERT_TRUE(h.active("Canvas/HUD/DoorOpen"));
  h.tap("Canvas/HUD/DoorOpen");
  EXPECT_TRUE(h.active("Canvas/HUD/LockPopUp"));
  EXPECT_FALSE(h.door("LockedDoor").isOpen);
  h.run(1);
  EXPECT_FLOAT_EQ(h.doorYaw("LockedDoor"), 0);
  EXPECT_TRUE(h.active("Canvas/HUD/LockPopUp"));
  h.run(1.1f);
  EXPECT_FALSE(h.active("Canvas/HUD/LockPopUp"));
}

TEST(Doors, TheKeyDoorOpensThroughItsLockOnlyOnceItsKeyIsCollected) {
  House h("door-key");
  h.standAt(0, 1.6f);
  // The lock took the door's buttons: only the unlock button is offered.
  EXPECT_FALSE(h.active("Canvas/HUD/DoorOpen"));
  ASSERT_TRUE(h.active("Canvas/HUD/Unlock"));
  h.tap("Canvas/HUD/Unlock");
  h.run(1.2f);
  EXPECT_FALSE(h.door("KeyDoor").isOpen);
  EXPECT_TRUE(h.active("Canvas/HUD/Unlock"));  // without the key the button stays

  ASSERT_TRUE(h.active("KeySpot"));  // its only place
  h.standAt(3, -2);
  h.tap("Canvas/HUD/UseButton");
  EXPECT_TRUE(h.holds(7));

  h.standAt(0, 1.6f);
  h.tap("Canvas/HUD/Unlock");
  EXPECT_TRUE(h.door("KeyDoor").isOpen);
  EXPECT_FALSE(h.active("Canvas/HUD/Unlock"));
  h.run(1.1f);
  EXPECT_NEAR(h.doorYaw("KeyDoor"), 90, 0.5f);
  EXPECT_FALSE(h.active("Canvas/HUD/DoorClose"));  // a door opened with a key offers no close
}

TEST(Doors, AClosedDoorBlocksWalkingAndTheButtonsOpenAndShutIt) {
  House h("door-block");
  h.e.find("Mom")->setActive(false);  // her route passes this door
  // Every walk starts from the same spot in front of the door, so the returned z values compare
  // directly: below 3 means stopped at the doorway, above 3.5 means through it. The stick goes
  // back to 0 because the axis would otherwise keep pushing the child during later steps.
  auto walkIn = [&] {
    h.standAt(-5, 1.5f);
    h.input->controllerAxis(engine::ControllerAxis::LeftY, -1);  // stick forward, towards +z
    h.run(1.5f);
    h.input->controllerAxis(engine::ControllerAxis::LeftY, 0);
    h.run(0.1f);
    return h.e.find("Player")->transform().position().z;
  };
  EXPECT_LT(walkIn(), 3);  // the closed leaf stops the child

  h.standAt(-5, 1.5f);
  ASSERT_TRUE(h.active("Canvas/HUD/DoorOpen"));
  h.tap("Canvas/HUD/DoorOpen");
  h.run(1.1f);
  EXPECT_TRUE(h.door("DoorA").isOpen);
  EXPECT_TRUE(h.active("Canvas/HUD/DoorClose"));
  EXPECT_GT(walkIn(), 3.5f);  // through the open doorway

  // The last walk left the child beyond the doorway, so it is brought back to where the door's
  // button is offered.
  h.standAt(-5, 1.5f);
  h.tap("Canvas/HUD/DoorClose");
  h.run(1.1f);
  EXPECT_FALSE(h.door("DoorA").isOpen);
  EXPECT_TRUE(h.active("Canvas/HUD/DoorOpen"));
  EXPECT_LT(walkIn(), 3);
}

TEST(Doors, LeavingTheFirstOfTwoDoorsLeavesTheSecondsButtons) {
  House h("door-two");
  DoorManual& a = h.door("DoorA");
  DoorManual& b = h.door("LockedDoor");
  HUD& hud = h.hud();
  // Calls the HUD directly in the order overlapping volumes would give: the second door is entered
  // before the first is left. Hiding for a door that is no longer current must change nothing.
  hud.showDoorOpenButton(&a);
  hud.showDoorOpenButton(&b);
  hud.hideDoorButton(&a);
  EXPECT_EQ(hud.currentDoor.get(), &b);
  EXPECT_TRUE(h.active("Canvas/HUD/DoorOpen"));
  hud.hideDoorButton(&b);
  EXPECT_FALSE(hud.currentDoor);
  EXPECT_FALSE(h.active("Canvas/HUD/DoorOpen"));
}

TEST(Doors, TheTutorialLevelTurnsTheChildToTheDoorAndTeachesItsOwnButton) {
  House h("door-tutorial", 1);
  h.e.find("Mom")->setActive(false);
  auto* walk = h.e.find("Player")->getComponent<Controller3DExample>();
  walk->movementSpeed = 0;  // the tutorial holds the child still
  // The counter is static and may not start at zero, so the checks compare against this starting
  // value: one more when the lesson shows, two more once the door is opened.
  int hint = Constant::HintCount;
  h.standAt(-4.6f, 1.7f);
  EXPECT_FALSE(h.active("Canvas/HUD/DoorOpen"));  // only the tutorial's button in level 1
  EXPECT_EQ(h.hud().currentDoor.get(), &h.door("DoorA"));
  EXPECT_FALSE(h.e.find("DoorA")->getComponent<engine::Collider>()->enabled());  // the volume is done
  h.run(1.1f);
  engine::Vec3 look = h.e.find("Player/PlayerCam")->transform().forward();
  EXPECT_LT(look.x, 0);  // turned towards the door at (-5, 3)
  // From (-4.6, 1.7) the door lies 0.4 towards -x and 1.3 towards +z, an angle of about 0.30 rad
  // or 17 degrees; the tolerance is about 3 degrees.
  EXPECT_NEAR(std::atan2(-look.x, look.z), std::atan2(0.4f, 1.3f), 0.05f);
  ASSERT_TRUE(h.active("Canvas/HUD/DoorTutorial"));
  EXPECT_EQ(Constant::HintCount, hint + 1);

  h.tap("Canvas/HUD/DoorTutorial/Open");
  EXPECT_TRUE(h.door("DoorA").isOpen);
  EXPECT_FALSE(h.active("Canvas/HUD/DoorTutorial"));  // the first door of the level ends the lesson
  EXPECT_EQ(Constant::HintCount, hint + 2);
  EXPECT_EQ(walk->movementSpeed, 3);
}

TEST(Doors, TheFirstLevelOfALaterEpisodeHasNoDoorLesson) {
  House h("door-later-episode", 1);
  // Set before standAt, since entering the door's volume is what starts the lesson in the tutorial
  // level.
  Constant::CurrEP = 3;
  h.e.find("Mom")->setActive(false);
  h.standAt(-5, 1.5f);
  EXPECT_TRUE(h.active("Canvas/HUD/DoorOpen"));  // the door's own button, as in any other level
  EXPECT_TRUE(h.e.find("DoorA")->getComponent<engine::Collider>()->enabled());
  h.run(1.1f);
  EXPECT_FALSE(h.active("Canvas/HUD/DoorTutorial"));
}

TEST(Doors, AnAdultOpensTheDoorOnItsRouteAndShutsItBehindItself) {
  House h("door-adult");
  engine::SceneObject& mom = *h.e.find("Mom");
  bool openedWhilePassing = false;
  float openYaw = 0;
  // Mom walks from (-5, -1) through the doorway at z = 3 to (-5, 7).
  for (int i = 0; i < 60 * 12 && mom.transform().position().z < 6.5f; ++i) {
    h.run(1 / 60.f);
    if (h.door("DoorA").isOpen) {
      openedWhilePassing = true;
      // Keeps the widest angle seen, because the door is shut again by the end and isOpen alone
      // would not show that the leaf really swung.
      openYaw = std::max(openYaw, h.doorYaw("DoorA"));
    }
  }
  ASSERT_GT(mom.transform().position().z, 6.5f) << "Mom did not get through the door";
  EXPECT_TRUE(openedWhilePassing);
  EXPECT_GT(openYaw, 45);
  h.run(1.2f);
  EXPECT_FALSE(h.door("DoorA").isOpen);
  EXPECT_NEAR(h.doorYaw("DoorA"), 0, 0.5f);
}

TEST(DoorLocks, PicksDistinctLocksAndStopsWhenTheListRunsOut) {
  struct Case {
    int min, max, expected;
  };
  // With min 2 and max 3 exactly two must be on, so max itself is not a possible count, and
  // picking one lock twice would leave just one on. Asking for 5 of 3 entries must end with all 3.
  for (Case c : {Case{2, 3, 2}, Case{5, 6, 3}, Case{0, 0, 0}}) {
    gametest::GameFixture f("door-locks");
    engine::SceneObject* holder = f.e.createObject("Locks");
    auto* locks = holder->addComponent<DoorLocks>();
    std::vector<engine::SceneObject*> entries;
    for (int i = 0; i < 3; ++i) {
      entries.push_back(f.e.createObject("Lock" + std::to_string(i)));
      // Entries start switched off, so those found on after the single frame below were picked by
      // DoorLocks.
      entries.back()->setActive(false);
      locks->doorLocks.push_back(entries.back());
    }
    locks->minlockedDoor = c.min;
    locks->maxlockedDoor = c.max;
    f.e.frame(1 / 60.f);
    int on = 0;
    for (auto* o : entries) on += o->activeSelf() ? 1 : 0;
    EXPECT_EQ(on, c.expected) << "min " << c.min << " max " << c.max;
  }
}

}  // namespace
