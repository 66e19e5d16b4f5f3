// The mystery house's mission objects that wait for something: the jammed window for the bucket,
// the floor for the spray paint, the photo set for its last photo. Built into the doors fixture's
// room (its use button and manager), Mom sent away so that nobody spots the child.
#include <gtest/gtest.h>

#include "door_test_support.h"
#include "engine/physics/Collider.h"
#include "game/core/PreferenceManager.h"
#include "game/interaction/JamWindow.h"
#include "game/interaction/PhotoSnap.h"
#include "game/interaction/SprayPaint.h"
#include "game/interaction/VandalizeFloor.h"

namespace {

using doortest::House;

struct Room : House {
  explicit Room(const char* name) : House(name) { e.find("Mom")->setActive(false); }
  // An object with a use volume at (x, z) and the component T wired to the shared use button.
  template <class T>
  T& spot(const char* name, float x, float z) {
    engine::SceneObject* o = e.createObject(name);
    o->transform().setPosition({x, 0, z});
    auto* volume = o->addComponent<engine::BoxCollider>();
    volume->setTrigger(true);
    volume->setCenter({0, 1, 0});
    volume->setSize({1.2f, 2, 1.2f});
    T* c = o->addComponent<T>();
    c->interactionBtn = e.find("Toy")->getComponent<Interactable>()->interactionBtn;  // hidden until used
    c->objCol = volume;
    run(0.05f);
    return *c;
  }
  engine::SceneObject* object(const char* name) { return e.createObject(name); }
};

TEST(MysteryMissions, TheJammedWindowOpensOnlyWithTheBucket) {
  Room h("jam-window");
  auto& window = h.spot<JamWindow>("Window", 5, -2);
  engine::SceneObject* left = h.object("Left");
  engine::SceneObject* right = h.object("Right");
  engine::SceneObject* bucket = h.object("Upturned");
  bucket->setActive(false);
  window.doorleft = left;
  window.doorRigh = right;
  window.hiddenObject = bucket;
  window.DependencyObjectId = 41;
  h.standAt(5, -2);
  ASSERT_TRUE(h.active("Canvas/HUD/UseButton"));
  h.tap("Canvas/HUD/UseButton");
  h.run(1.2f);
  EXPECT_TRUE(h.active("Canvas/HUD/UseButton")) << "without the bucket the button stays";
  EXPECT_FALSE(bucket->activeSelf());
  EXPECT_NEAR(left->transform().localEulerAngles().z, 0, 0.1f);

  h.e.findWithTag("Manager")->getComponent<GameManagerScript>()->AddKeyToInventory(41);
  h.tap("Canvas/HUD/UseButton");
  h.run(1.2f);
  EXPECT_FALSE(h.active("Canvas/HUD/UseButton"));
  EXPECT_TRUE(bucket->activeSelf());
  EXPECT_FALSE(window.objCol->enabled()) << "the window's volume goes";
  EXPECT_NEAR(left->transform().localEulerAngles().z, -90, 0.5f);
  EXPECT_NEAR(right->transform().localEulerAngles().z, 90, 0.5f);
}

TEST(MysteryMissions, TheFloorIsPaintedOnlyOnceTheSprayPaintIsTaken) {
  PreferenceManager::paintSpray = true;  // left over from an earlier level: the floor's start clears it
  Room h("paint-floor");
  auto& floor = h.spot<VandalizeFloor>("Floor", 5, -2);
  engine::SceneObject* paint = h.object("Paint");
  engine::SceneObject* reaction = h.object("Reaction");
  paint->setActive(false);
  reaction->setActive(false);
  floor.vandelize = paint;
  floor.ladyReaction = reaction;
  auto& can = h.spot<SprayPaint>("Can", 7, -2);
  can.ObjectID = 42;
  can.gameManager = h.e.findWithTag("Manager")->getComponent<GameManagerScript>();  // its start finds nothing
  h.run(0.1f);
  EXPECT_FALSE(PreferenceManager::paintSpray);

  h.standAt(5, -2);
  ASSERT_TRUE(h.active("Canvas/HUD/UseButton"));
  h.tap("Canvas/HUD/UseButton");
  EXPECT_FALSE(paint->activeSelf()) << "no paint yet";

  h.standAt(7, -2);
  h.tap("Canvas/HUD/UseButton");
  EXPECT_TRUE(h.holds(42));
  EXPECT_TRUE(PreferenceManager::paintSpray);
  h.standAt(5, -2);
  h.tap("Canvas/HUD/UseButton");
  EXPECT_TRUE(paint->activeSelf());
  EXPECT_TRUE(reaction->activeSelf());
}

TEST(MysteryMissions, ThePhotoSetWinsWithItsLastPhotoAndEachSnapshotGoesAgain) {
  Room h("photos");
  HUD& hud = h.hud();
  auto& first = h.spot<PhotoSnap>("CellPhoto", 5, -2);
  auto& second = h.spot<PhotoSnap>("CaptivePhoto", 7, -2);
  engine::SceneObject* shots[] = {h.object("CellShot"), h.object("CaptiveShot")};
  PhotoSnap* photos[] = {&first, &second};
  for (int i = 0; i < 2; ++i) {
    shots[i]->setActive(false);
    photos[i]->snapshot = shots[i];
    photos[i]->ObjectID = 45 + i;
    photos[i]->photosNeeded = {45, 46};
    photos[i]->showLevelComplete = true;
    photos[i]->waitTimeForLevelComplete = 1;
    photos[i]->showSeconds = 2;
  }
  h.standAt(5, -2);
  ASSERT_TRUE(h.active("Canvas/HUD/UseButton"));
  h.tap("Canvas/HUD/UseButton");
  EXPECT_TRUE(shots[0]->activeSelf());
  EXPECT_FALSE(first.objCol->enabled()) << "one photo per spot";
  h.run(2.1f);
  EXPECT_FALSE(shots[0]->activeSelf());
  EXPECT_FALSE(hud.isLevelWon) << "one photo of two wins nothing";

  h.standAt(7, -2);
  h.tap("Canvas/HUD/UseButton");
  EXPECT_TRUE(shots[1]->activeSelf());
  h.run(1.2f);
  EXPECT_TRUE(hud.isLevelWon);
}

}  // namespace
