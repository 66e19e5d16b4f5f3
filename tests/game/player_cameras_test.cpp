// The follow and orbit camera rigs.
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "game/player/CameraMovement.h"
#include "game/player/CameraOrbit.h"
#include "game/player/HeadBobbing.h"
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

// Minutes of bobbing leave the camera within its bob of the height it started at.
TEST(PlayerCameras, HeadBobbingKeepsTheCameraNearItsHeight) {
  gametest::GameFixture f("bob");
  engine::registerPhysicsTypes(f.e.types());
  engine::installPhysics(f.e);
  engine::SceneObject* child = f.e.createObject("Child");
  child->setActive(false);
  child->addComponent<engine::CharacterMover>()->height = 1.2f;
  auto* bob = child->addComponent<HeadBobbing>();
  bob->bobbingFreq = 1.6f;
  bob->bobbingRatio = 0.03f;
  engine::SceneObject* camera = f.e.createObject("Camera", child);
  camera->setTag("MainCamera");
  camera->transform().setLocalPosition({0, 1.1f, 0});
  child->setActive(true);
  float low = 10, high = -10;
  for (int i = 0; i < 60 * 120; ++i) {
    f.e.frame(1 / 60.f);
    low = std::min(low, camera->transform().localPosition().y);
    high = std::max(high, camera->transform().localPosition().y);
  }
  const float bobRange = 2 * bob->bobbingRatio * 0.6f;  // twice the amount: ratio x half the height
  EXPECT_GE(low, 1.1f - 1e-4f);
  EXPECT_LE(high, 1.1f + bobRange + 1e-4f);
}

}  // namespace
