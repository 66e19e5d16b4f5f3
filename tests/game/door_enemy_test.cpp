#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/enemy/EnemyDoorInteraction.h"
#include "game/interaction/DoorManual.h"
#include "game/ui/hud/HUD.h"
#include "game_test_support.h"

namespace {

// A doorway volume with its door logic and two leaves, and someone walking in and out of it.
struct Doorway {
  explicit Doorway(const char* name) : f(name) {
    engine::installTweens(f.e);
    engine::SceneObject* doorObject = f.e.createObject("Door");
    door = doorObject->addComponent<DoorManual>();
    left = f.e.createObject("Left", doorObject);
    right = f.e.createObject("Right", doorObject);
    way = f.e.createObject("Doorway")->addComponent<EnemyDoorInteraction>();
    way->doorObj = door;
    way->doorPivot = left;
    way->doorPivot2 = right;
    walker = f.e.createObject("Walker")->addComponent<engine::BoxCollider>();
    walker->isTrigger = true;
  }
  void run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) f.e.frame(1 / 60.f);
  }
  void enter(const char* tag) {
    walker->gameObject().setTag(tag);
    way->onTriggerEnter(*walker);
  }
  void leave() { way->onTriggerExit(*walker); }
  gametest::GameFixture f;
  DoorManual* door;
  engine::SceneObject* left;
  engine::SceneObject* right;
  EnemyDoorInteraction* way;
  engine::BoxCollider* walker;
};

TEST(EnemyDoors, AdultsAndSecondaryCharactersOpenTheDoorAndCloseItBehindThem) {
  struct Case {
    const char* tag;
    bool slider;
    float openLeft;   // left leaf's z angle or x position once open
    float openRight;
  };
  for (Case c : {Case{"Enemy", false, 90, -90}, Case{"NPC", false, 90, -90}, Case{"Enemy", true, 1.3f, -1.3f}}) {
    SCOPED_TRACE(std::string(c.tag) + (c.slider ? " sliding" : " hinged"));
    Doorway d("enemy-doors");
    d.way->isSlider = c.slider;
    auto reading = [&](engine::SceneObject* o) {
      return c.slider ? o->transform().localPosition().x : o->transform().localEulerAngles().z;
    };
    d.enter(c.tag);
    d.run(1.1f);
    EXPECT_TRUE(d.door->isOpen);
    EXPECT_NEAR(reading(d.left), c.openLeft, 0.01f);
    EXPECT_NEAR(reading(d.right), c.openRight, 0.01f);
    d.leave();
    d.run(1.1f);
    EXPECT_FALSE(d.door->isOpen);
    EXPECT_NEAR(reading(d.left), 0, 0.01f);
    EXPECT_NEAR(reading(d.right), 0, 0.01f);
  }
}

TEST(EnemyDoors, OthersAreIgnoredAndADoorTheChildOpenedIsOnlyShutByTheAdultLeaving) {
  Doorway d("enemy-doors-child");
  d.enter("Player");
  d.run(1.1f);
  EXPECT_FALSE(d.door->isOpen);
  EXPECT_FLOAT_EQ(d.left->transform().localEulerAngles().z, 0);

  d.door->isOpen = true;  // the child opened it with the door button, leaves turned otherwise
  d.left->transform().setLocalEulerAngles({0, 0, 45});
  d.enter("Enemy");
  d.run(1.1f);
  EXPECT_NEAR(d.left->transform().localEulerAngles().z, 45, 0.01f);  // no second opening
  d.leave();
  d.run(1.1f);
  EXPECT_FALSE(d.door->isOpen);
  EXPECT_NEAR(d.left->transform().localEulerAngles().z, 0, 0.01f);
}

// Shut on an adult still in the doorway (the child's button, or a second adult walking out first),
// the door opens again at the next physics step: no adult walks through a shut leaf.
TEST(EnemyDoors, AnAdultStillInTheDoorwayOpensTheDoorShutOnIt) {
  Doorway d("enemy-doors-stay");
  d.enter("Enemy");
  d.run(1.1f);
  d.way->CloseDoor();  // the other adult walked out
  EXPECT_FALSE(d.door->isOpen);
  d.way->onTriggerStay(*d.walker);
  EXPECT_TRUE(d.door->isOpen);
  d.run(1.1f);
  EXPECT_NEAR(d.left->transform().localEulerAngles().z, 90, 0.01f);
  d.leave();
  d.run(1.1f);
  EXPECT_FALSE(d.door->isOpen);
  d.walker->gameObject().setTag("Player");  // the child standing there keeps what it chose
  d.way->onTriggerStay(*d.walker);
  EXPECT_FALSE(d.door->isOpen);
}

TEST(EnemyDoors, TheChildsDoorButtonFollowsWhatTheAdultDidToTheDoor) {
  Doorway d("enemy-doors-buttons");
  HUD* hud = d.f.e.createObject("HUD")->addComponent<HUD>();
  engine::SceneObject* open = d.f.e.createObject("Open");
  engine::SceneObject* close = d.f.e.createObject("Close");
  hud->doorOpenButton = open;
  hud->doorCloseButton = close;
  d.door->mHud = hud;
  hud->showDoorOpenButton(d.door);  // the child stands at the closed door
  d.enter("Enemy");
  EXPECT_TRUE(close->activeSelf());
  EXPECT_FALSE(open->activeSelf());
  d.leave();
  EXPECT_TRUE(open->activeSelf());
  EXPECT_FALSE(close->activeSelf());
}

TEST(EnemyDoors, AFridgeDoorAnswersEveryEntryWhateverItsDoorSays) {
  Doorway d("enemy-doors-fridge");
  d.way->isFridge = true;
  d.way->doorPivot2.reset();
  for (bool recordedOpen : {false, true}) {
    d.door->isOpen = recordedOpen;
    d.enter("Enemy");
    d.run(1.1f);
    EXPECT_NEAR(d.left->transform().localEulerAngles().z, -90, 0.01f);
    d.leave();
    d.run(1.1f);
    EXPECT_NEAR(d.left->transform().localEulerAngles().z, 0, 0.01f);
    EXPECT_EQ(d.door->isOpen, recordedOpen);
  }
}

}  // namespace
