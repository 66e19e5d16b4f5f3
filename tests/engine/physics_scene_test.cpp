// Colliders and bodies from scene data, the static geometry the nav mesh is built from, and
// rigid bodies under gravity and forces.
#include <gtest/gtest.h>

#include "engine/physics/StaticGeometry.h"
#include "engine/scene/SceneLoader.h"
#include "physics_test_support.h"

using engine::Vec3;
using physicstest::World;

TEST(PhysicsScene, CollidersComeFromSceneData) {
  World w;
  engine::SceneReport report;
  ASSERT_TRUE(w.engine.loadSceneNow("Room", report)) << report.text();

  auto wall = w.physics.raycast({0, 1, 0}, {0, 0, 1});
  ASSERT_TRUE(wall);
  EXPECT_EQ(wall->object->name(), "Wall");
  EXPECT_NEAR(wall->distance, 3.9f, 1e-3f);
  auto wide = w.physics.raycast({4.5f, 1, 0}, {0, 0, 1});  // the wall is scaled to 10 m
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->object->name(), "Wall");
  auto floor = w.physics.raycast({1, 5, 1}, {0, -1, 0});
  ASSERT_TRUE(floor);
  EXPECT_EQ(floor->object->name(), "Floor");
  auto pipe = w.physics.raycast({-3, 5, 1.9f}, {0, -1, 0});  // lies along z, 4 m long
  ASSERT_TRUE(pipe);
  EXPECT_EQ(pipe->object->name(), "Pipe");

  // Static solid geometry for the nav mesh: the floor's 2 triangles, the wall's 12 and the
  // tessellated lamp and pipe; not the kinematic door, the trigger, the ball or the child.
  auto triangles = engine::collectStaticSolidTriangles(w.engine);
  std::size_t lampAndPipe = triangles.size() - 2 - 12;
  EXPECT_GT(lampAndPipe, 40u);
  bool anyAtDoor = false, wallCorner = false;
  for (const auto& t : triangles)
    for (Vec3 p : {t.a, t.b, t.c}) {
      anyAtDoor |= p.z < -3.0f && std::abs(p.x) < 0.6f;
      wallCorner |= engine::Vec3::distance(p, {5, 3, 4.1f}) < 1e-4f;
    }
  EXPECT_FALSE(anyAtDoor);
  EXPECT_TRUE(wallCorner) << "world space, scaled";

  // The ball falls onto the floor and rests there; the child walks into the doorway trigger.
  for (int i = 0; i < 150; ++i) {
    w.engine.find("Child")->getComponent<engine::CharacterMover>()->move({0, -0.1f, -0.05f});
    w.steps(1);
  }
  EXPECT_NEAR(w.engine.find("Ball")->transform().position().y, 0.2f, 0.02f);
  EXPECT_LT(w.engine.find("Child")->transform().position().z, -3.5f + 0.5f);
  EXPECT_GT(w.engine.find("Child")->transform().position().z, -4.0f + 0.05f + 0.3f - 0.01f) << "the door stops it";
}

TEST(PhysicsScene, BadMeshesAndAxesAreReportedWithTheirPlace) {
  World w;
  engine::SceneReport report;
  EXPECT_FALSE(w.engine.loadSceneNow("BadMesh", report));
  struct Expected {
    const char* where;
    const char* says;
  };
  for (Expected x : {Expected{"/objects/0/components/0/mesh/triangles/0/2", "vertex index 3 is not one of the 3"},
                     Expected{"/objects/1/components/0/direction", "W"},
                     Expected{"/objects/2/components/0/mesh/faces", "unknown mesh key \"faces\""}}) {
    bool found = false;
    for (const auto& issue : report.issues)
      found |= issue.file == "scenes/BadMesh.json" && issue.where == x.where &&
               issue.message.find(x.says) != std::string::npos;
    EXPECT_TRUE(found) << x.where << " should say " << x.says << "\n" << report.text();
  }
}

TEST(PhysicsBody, FallsUnderGravityAndTakesForces) {
  World w;
  auto* ball = w.object("Ball", {0, 10, 0});
  ball->addComponent<engine::SphereCollider>()->setRadius(0.2f);
  auto* body = ball->addComponent<engine::Rigidbody>();
  // A handle on a child object rides along and does not hold the body up.
  auto* handle = w.object("Handle", {0, 10.3f, 0}, ball);
  handle->addComponent<engine::BoxCollider>()->setSize({0.1f, 0.4f, 0.1f});
  w.steps(50);  // one second
  EXPECT_NEAR(ball->transform().position().y, 10 - 0.5f * 9.81f, 0.1f);
  EXPECT_NEAR(body->velocity().y, -9.81f, 0.05f);
  auto top = w.physics.raycast({0, 20, 0}, {0, -1, 0});
  ASSERT_TRUE(top);
  EXPECT_EQ(top->object, handle);
  EXPECT_NEAR(top->point.y, ball->transform().position().y + 0.5f, 1e-3f);

  struct Case {
    engine::ForceMode mode;
    Vec3 push;
    float expectedSpeed;  // along x after one step, for a 2 kg body
  };
  for (Case c : {Case{engine::ForceMode::Impulse, {4, 0, 0}, 2}, Case{engine::ForceMode::VelocityChange, {4, 0, 0}, 4},
                 Case{engine::ForceMode::Force, {100, 0, 0}, 1}, Case{engine::ForceMode::Acceleration, {100, 0, 0}, 2}}) {
    body->mass = 2;
    body->useGravity = false;
    body->setVelocity({});
    body->addForce(c.push, c.mode);
    w.steps(1);
    EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-3f) << static_cast<int>(c.mode);
  }

  body->setVelocity({});
  body->addExplosionForce(10, ball->transform().position() + Vec3(-1, 0, 0), 5, 0, engine::ForceMode::Impulse);
  w.steps(1);
  EXPECT_GT(body->velocity().x, 0) << "pushed away from the blast";
  body->setVelocity({});
  Vec3 before = ball->transform().position();
  body->addExplosionForce(10, before + Vec3(-10, 0, 0), 5, 0, engine::ForceMode::Impulse);
  w.steps(1);
  EXPECT_EQ(body->velocity().x, 0) << "out of reach";

  // Frozen rotation: spinning does not turn it; kinematic: code moves it, gravity does not.
  body->freezeRotation = true;
  body->setAngularVelocity({0, 5, 0});
  engine::Quat turn = ball->transform().rotation();
  w.steps(5);
  EXPECT_LT(engine::Quat::angle(turn, ball->transform().rotation()), 0.01f);
  body->isKinematic = true;
  body->useGravity = true;
  ball->transform().setPosition({1, 2, 3});
  w.steps(10);
  EXPECT_EQ(ball->transform().position(), Vec3(1, 2, 3));
}
