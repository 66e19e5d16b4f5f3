#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/interaction/CallbackDoor.h"
#include "game/interaction/DoorManual.h"
#include "game_test_support.h"

namespace {

enum class Kind { Hinged, Sliding, MainGate, Fridge };

// Opening and closing each kind of door: how far each leaf goes, how long it takes, and whether
// the blocking collider (on the first leaf, switched off here as something else may do) comes back.
TEST(DoorKinds, EachKindMovesItsLeavesAndGivesTheColliderBackAsItShould) {
  struct Case {
    Kind kind;
    const char* name;
    float seconds;
    float openFirst, openSecond;  // z angle, or x position for sliding panels
    bool colliderBack;
  };
  for (Case c : {Case{Kind::Hinged, "hinged", 1, 90, -90, true}, Case{Kind::Sliding, "sliding", 1, 1.3f, -1.3f, true},
                 Case{Kind::MainGate, "main gate", 5, 90, -90, false}, Case{Kind::Fridge, "fridge", 1, -90, 0, true}}) {
    SCOPED_TRACE(c.name);
    gametest::GameFixture f(std::string("door-kinds-") + c.name);
    engine::installTweens(f.e);
    engine::SceneObject* object = f.e.createObject("Door");
    auto* door = object->addComponent<DoorManual>();
    engine::SceneObject* first = f.e.createObject("Leaf", object);
    engine::SceneObject* second = f.e.createObject("Leaf2", object);
    auto* blocking = first->addComponent<engine::BoxCollider>();
    first->addComponent<CallbackDoor>();
    door->doorPivot = first;
    if (c.kind != Kind::Fridge) door->doorPivot2 = second;
    door->doorCollider = blocking;
    door->isSliding = c.kind == Kind::Sliding;
    door->isMainGate = c.kind == Kind::MainGate;
    door->isFridge = c.kind == Kind::Fridge;
    auto reading = [&](engine::SceneObject* o) {
      return c.kind == Kind::Sliding ? o->transform().localPosition().x : o->transform().localEulerAngles().z;
    };
    auto run = [&](float seconds) {
      for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) f.e.frame(1 / 60.f);
    };

    door->InterActDoor();
    EXPECT_TRUE(door->isOpen);
    run(c.seconds - 0.2f);
    EXPECT_GT(std::abs(c.openFirst - reading(first)), 0.001f);  // still on its way
    run(0.3f);
    EXPECT_NEAR(reading(first), c.openFirst, 0.01f);
    EXPECT_NEAR(reading(second), c.openSecond, 0.01f);

    blocking->setEnabled(false);
    door->InterActDoor();
    EXPECT_FALSE(door->isOpen);
    run(c.seconds + 0.1f);
    EXPECT_NEAR(reading(first), 0, 0.01f);
    EXPECT_NEAR(reading(second), 0, 0.01f);
    EXPECT_EQ(blocking->enabled(), c.colliderBack);
  }
}

}  // namespace
