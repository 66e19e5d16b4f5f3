// Physics rules under stress: a collider moved by reparenting, a rigid body's quaternion sign,
// and a collider marked kinematic at run time.
#include <gtest/gtest.h>

#include "physics_test_support.h"

using namespace physicstest;

namespace {

TEST(PhysicsRules, AColliderFollowsItsObjectToAnotherParent) {
  World w;
  // Two parents written as often as each other: the child's version once summed to the same
  // number under either, and its collider stayed where it was.
  engine::SceneObject* p = w.object("P", {0, 0, 0});
  engine::SceneObject* q = w.object("Q", {10, 0, 0});
  engine::SceneObject* crate = w.object("Crate", {0, 0, 0}, p);
  crate->addComponent<engine::BoxCollider>()->setSize({1, 1, 1});
  w.steps();
  ASSERT_TRUE(w.physics.raycast({0, 5, 0}, {0, -1, 0}));
  crate->setParent(q, false);  // keeps its local pose: now at x = 10
  w.steps();
  auto hit = w.physics.raycast({10, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, crate);
  EXPECT_FALSE(w.physics.raycast({0, 5, 0}, {0, -1, 0}));
}

TEST(PhysicsRules, ARigidBodyKeepsTheSignOfItsQuaternion) {
  World w;
  for (float yaw : {270.0f, -200.0f, 200.0f, 30.0f}) {
    engine::SceneObject* o = w.object("Body", {0, 5, 0});
    o->addComponent<engine::BoxCollider>()->setSize({1, 1, 1});
    auto* body = o->addComponent<engine::Rigidbody>();
    body->useGravity = false;
    engine::Quat set = engine::Quat::euler(0, yaw, 0);
    o->transform().setRotation(set);
    w.steps(3);
    engine::Quat now = o->transform().rotation();
    EXPECT_GT(engine::Quat::dot(set, now), 0.999f) << "yaw " << yaw << ": w " << set.w << " came back as " << now.w;
    w.engine.destroy(o);
    w.steps();
  }
}

TEST(PhysicsRules, MarkingAStillColliderKinematicMakesItAMovingSideAtOnce) {
  World w;
  std::vector<std::string> lines;
  engine::BoxCollider* zone = w.box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  zone->gameObject().addComponent<TriggerLog>()->lines = &lines;
  engine::BoxCollider* lid = w.box("Lid", {0.5f, 0, 0}, {1, 1, 1});
  w.steps(3);
  ASSERT_TRUE(lines.empty());  // both still: no pair
  lid->isKinematic = true;     // nothing moves it yet
  w.steps();
  EXPECT_EQ(lines, (std::vector<std::string>{"Zone.Enter:Lid"}));
}

}  // namespace
