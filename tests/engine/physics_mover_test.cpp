// The character mover: sliding, steps and slopes, grounding, teleports, and no tunnelling.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "physics_test_support.h"

using engine::Vec3;
using physicstest::World;

namespace {

// A 40 m floor whose top is at y = 0, and a mover standing on it at the origin.
struct Yard {
  World w;
  engine::CharacterMover* child;
  Yard() {
    w.box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    child = w.mover("Child", {0, 0, 0});
  }
  Vec3 feet() const { return child->transform().position(); }
  // Walks with `velocity` (m/s) at 30 fps, with gravity pulling a little each frame.
  void walk(Vec3 velocity, int frames) {
    for (int i = 0; i < frames; ++i) child->move(velocity / 30.0f + Vec3(0, -0.2f, 0));
  }
};

}  // namespace

TEST(PhysicsMover, SlidesAlongAWallAndStaysGrounded) {
  Yard y;
  y.w.box("Wall", {0, 1, 2.1f}, {20, 2, 0.2f});  // its face at z = 2
  y.walk({3, 0, 3}, 30);
  EXPECT_NEAR(y.feet().z, 2 - 0.4f, 0.05f) << "pressed against the wall";
  EXPECT_GT(y.feet().x, 2.5f) << "the blocked part of the motion turns into sliding";
  EXPECT_NEAR(y.feet().y, 0, 0.05f);
  EXPECT_TRUE(y.child->isGrounded());
  EXPECT_TRUE(y.child->collisionFlags() & engine::CollisionSides);
  EXPECT_TRUE(y.child->collisionFlags() & engine::CollisionBelow);
}

TEST(PhysicsMover, ClimbsLowStepsAndGentleSlopesOnly) {
  struct Case {
    const char* name;
    float stepHeight;   // a box step from x = 2 on; 0 means a ramp instead
    float rampDegrees;
    bool climbs;
  };
  const Case cases[] = {
      {"0.3 m step", 0.3f, 0, true},
      {"1 m step", 1.0f, 0, false},
      {"0.5 m step", 0.5f, 0, false},
      {"30 degree ramp", 0, 30, true},
      {"60 degree ramp", 0, 60, false},
  };
  for (const Case& c : cases) {
    Yard y;
    float top;
    if (c.stepHeight > 0) {
      y.w.box("Step", {6, c.stepHeight / 2, 0}, {8, c.stepHeight, 8});
      top = c.stepHeight;
    } else {
      float a = c.rampDegrees * engine::mathf::deg2rad;
      Vec3 along{std::cos(a), std::sin(a), 0};
      auto* ramp = y.w.box("Ramp", {0, 0, 0}, {8, 0.2f, 8});
      engine::Quat rot = engine::Quat::fromToRotation(Vec3::right(), along);
      Vec3 normal = rot * Vec3::up();
      ramp->transform().setPositionAndRotation(Vec3{2, 0, 0} + along * 4 - normal * 0.1f, rot);
      top = 1;  // any real climb goes well past this
    }
    y.walk({3, 0, 0}, 90);
    if (c.climbs) {
      EXPECT_GT(y.feet().x, 3) << c.name;
      EXPECT_GE(y.feet().y, c.stepHeight > 0 ? top - 0.02f : top) << c.name;
      EXPECT_TRUE(y.child->isGrounded()) << c.name;
    } else {
      EXPECT_LT(y.feet().x, 2.0f) << c.name;
      EXPECT_LT(y.feet().y, 0.2f) << c.name;
    }
  }
}

TEST(PhysicsMover, NeverTunnelsThroughAWallAtSprintSpeed) {
  struct Case {
    const char* name;
    float thickness;
    Vec3 velocity;
    int frames;
  };
  const Case cases[] = {
      {"9 m/s at 30 fps into a 5 cm wall", 0.05f, {9, 0, 0}, 60},
      {"9 m/s at 30 fps into a 1 cm wall, slanting", 0.01f, {8, 0, 4}, 60},
      {"one 50 m move", 0.05f, {50 * 30, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    Yard y;
    y.w.box("Wall", {3, 1.5f, 0}, {c.thickness, 3, 40});
    for (int i = 0; i < c.frames; ++i) {
      y.walk(c.velocity, 1);
      ASSERT_LT(y.feet().x, 3 - 0.4f + 0.01f) << c.name << ", frame " << i;
    }
    EXPECT_GT(y.feet().x, 3 - 0.4f - 0.1f) << c.name << ": reaches the wall";
  }
}

TEST(PhysicsMover, StopsAtRoundAndTurnedObstaclesWithoutEnteringThem) {
  // Each obstacle stands in the way at x = 3 and says how far a point is outside it.
  struct Case {
    const char* name;
    std::function<void(World&)> build;
    std::function<float(Vec3)> outside;
  };
  auto pointToSegment = [](Vec3 p, Vec3 a, Vec3 b) {
    Vec3 d = b - a;
    float t = engine::mathf::clamp01(Vec3::dot(p - a, d) / d.sqrLength());
    return (p - (a + d * t)).length();
  };
  const Case cases[] = {
      {"ball", [](World& w) { w.object("Ball", {3, 0.3f, 0})->addComponent<engine::SphereCollider>()->setRadius(0.3f); },
       [](Vec3 p) { return (p - Vec3{3, 0.3f, 0}).length() - 0.3f; }},
      {"pipe lying across", [](World& w) {
         auto* pipe = w.object("Pipe", {3, 0.35f, 0})->addComponent<engine::CapsuleCollider>();
         pipe->direction = engine::CapsuleAxis::Z;
         pipe->setRadius(0.35f);
         pipe->setHeight(6);
       }, [&](Vec3 p) { return pointToSegment(p, {3, 0.35f, -2.65f}, {3, 0.35f, 2.65f}) - 0.35f; }},
      {"crate turned 45 degrees", [](World& w) {
         w.box("Crate", {3, 1, 0}, {1, 2, 1})->transform().setEulerAngles({0, 45, 0});
       }, [](Vec3 p) {
         Vec3 local = engine::Quat::euler({0, 45, 0}).inverse() * (p - Vec3{3, 1, 0});
         Vec3 out{std::fmax(0.0f, std::fabs(local.x) - 0.5f), std::fmax(0.0f, std::fabs(local.y) - 1),
                  std::fmax(0.0f, std::fabs(local.z) - 0.5f)};
         return out.length();
       }},
  };
  for (const Case& c : cases) {
    Yard y;
    c.build(y.w);
    float closest = 1e9f;
    for (int i = 0; i < 40; ++i) {
      y.walk({9, 0, 0}, 1);
      // The capsule is the points within 0.4 m of its axis, 0.4 m to 1.6 m above the feet.
      float gap = 1e9f;
      for (int k = 0; k <= 100; ++k) gap = std::fmin(gap, c.outside(y.feet() + Vec3(0, 0.4f + 0.012f * k, 0)) - 0.4f);
      ASSERT_GT(gap, -0.005f) << c.name << ", frame " << i;
      closest = std::fmin(closest, gap);
    }
    EXPECT_LT(closest, 0.05f) << c.name << ": walks up to it";
  }
}

TEST(PhysicsMover, WritingTheTransformTeleports) {
  Yard y;
  y.w.box("Wall", {3, 1.5f, 0}, {0.2f, 3, 40});
  y.walk({3, 0, 0}, 10);
  y.child->transform().setPosition({6, 0, 0});  // past the wall
  y.walk({3, 0, 0}, 10);
  EXPECT_NEAR(y.feet().x, 7, 0.05f) << "moves on from where it was put, not back through the wall";

  y.child->transform().setPosition({10, 3, 0});  // into the air: it falls back to the floor
  y.walk({0, 0, 0}, 30);
  EXPECT_NEAR(y.feet().y, 0, 0.05f);
  EXPECT_TRUE(y.child->isGrounded());

  // Put high above a thin shelf, it falls 3 m a move (further than it is tall) and lands on the
  // shelf, not on the floor below.
  y.w.box("Shelf", {15, 5, 0}, {2, 0.05f, 2});
  y.child->transform().setPosition({15, 11.5f, 0});
  for (int i = 0; i < 6; ++i) y.child->move({0, -3, 0});
  EXPECT_NEAR(y.feet().y, 5.025f, 0.05f);
  EXPECT_TRUE(y.child->isGrounded());
}
