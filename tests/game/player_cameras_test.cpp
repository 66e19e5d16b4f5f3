// The follow and orbit camera rigs.
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "game/player/CameraMovement.h"
#include "game/player/CameraOrbit.h"
#include "game_test_support.h"

namespace {

TEST(PlayerCameras, OrbitAnglesWrapOnceThenClamp) {
  struct Case {
    float angle, expected;
  };
  for (Case c : {Case{370, 10}, Case{-370, -10}, Case{100, 80}, Case{-100, -80}, Case{45, 45}})
    EXPECT_FLOAT_EQ(CameraOrbit::ClampAngle(c.angle, -80, 80), c.expected) << c.angle;
}

TEST(PlayerCameras, TheFollowCameraRisesAboveTheChildWhenAWallHidesIt) {
  gametest::GameFixture f("follow");
  engine::registerPhysicsTypes(f.e.types());
  engine::installPhysics(f.e);
  engine::SceneObject* child = f.e.createObject("Child");
  child->addComponent<engine::CapsuleCollider>();
  engine::SceneObject* wall = f.e.createObject("Wall");
  wall->transform().setPosition({0, 1, -2});
  wall->addComponent<engine::BoxCollider>()->setSize({4, 2, 0.2f});
  engine::SceneObject* rig = f.e.createObject("Rig");
  rig->setActive(false);  // wake it once its fields are set, as a scene load would
  auto* follow = rig->addComponent<CameraMovement>();
  follow->player = child;
  follow->relCameraPos = {0, 1, -4};  // behind the wall
  rig->setActive(true);
  for (int i = 0; i < 300; ++i) f.e.frame(1 / 60.f);
  // The standard point is blocked: the camera settles on a point higher up, toward above the child.
  EXPECT_GT(follow->newPos.y, 1.5f);
  EXPECT_GT(rig->transform().position().y, 1.2f);
}

}  // namespace
