// The math conventions: Y up, left-handed, +Z forward, Euler degrees roll -> pitch -> yaw.
#include <gtest/gtest.h>

#include "engine/math/Math.h"

using engine::Quat;
using engine::Vec3;

namespace {

// Each component is checked on its own, so a failure names the axis that is off. The tolerance
// absorbs the float error of sines and cosines, which are rarely exact even at right angles.
void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(CoreMath, EulerAnglesTurnForwardTheWayTheGameExpects) {
  struct Case {
    Vec3 euler;
    Vec3 forward;
  };
  // In the last case, pitch 45 tilts forward from (0, 0, 1) to (0, -0.707, 0.707), then yaw 90
  // swings the z part onto +x, giving (0.707, -0.707, 0).
  for (Case c : {Case{{0, 90, 0}, {1, 0, 0}},      // positive yaw turns right
                 Case{{0, -90, 0}, {-1, 0, 0}},
                 Case{{90, 0, 0}, {0, -1, 0}},     // positive pitch looks down
                 Case{{0, 0, 90}, {0, 0, 1}},      // roll keeps forward
                 Case{{45, 90, 0}, {0.70710678f, -0.70710678f, 0}}}) {
    expectNear(Quat::euler(c.euler) * Vec3::forward(), c.forward);
  }
  // Roll is applied first: a rolled camera's right vector still turns with yaw.
  expectNear(Quat::euler(0, 90, 90) * Vec3::right(), {0, 1, 0});
}

TEST(CoreMath, EulerAnglesReadBackInTheSignedRange) {
  for (Vec3 e : {Vec3{-2, 0, 0}, Vec3{10, -170, 5}, Vec3{-30, 179, -60}, Vec3{0, 180, 0}}) {
    Vec3 back = Quat::euler(e).eulerAngles();
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GT(back[axis], -180.0f - 1e-3f);
      EXPECT_LE(back[axis], 180.0f);
      // deltaAngle wraps, so values just either side of the 180 seam still count as close.
      EXPECT_NEAR(engine::mathf::deltaAngle(back[axis], e[axis]), 0.0f, 1e-3f);
    }
  }
  // 358 lies outside the signed range and comes back as 358 - 360 = -2.
  EXPECT_NEAR(Quat::euler(0, 358, 0).eulerAngles().y, -2.0f, 1e-3f);
}

TEST(CoreMath, LookRotationSlerpAndAngles) {
  expectNear(Quat::lookRotation({1, 0, 1}) * Vec3::forward(), Vec3(1, 0, 1).normalized());
  expectNear(Quat::lookRotation({0, 0, 1}).eulerAngles(), {0, 0, 0});
  expectNear(Quat::lookRotation({0, -1, 0}) * Vec3::forward(), {0, -1, 0});
  Quat halfway = Quat::slerp(Quat::euler(0, 0, 0), Quat::euler(0, 90, 0), 0.5f);
  EXPECT_NEAR(halfway.eulerAngles().y, 45.0f, 1e-3f);
  // The short way from 350 to 10 is +20, and half of it gives 360: the result is not wrapped back
  // to 0.
  EXPECT_NEAR(engine::mathf::lerpAngle(350, 10, 0.5f), 360.0f, 1e-3f);
  EXPECT_NEAR(engine::mathf::deltaAngle(170, -170), 20.0f, 1e-4f);
  EXPECT_NEAR(Quat::angle(Quat::euler(0, 10, 0), Quat::euler(0, 40, 0)), 30.0f, 1e-2f);
}

}  // namespace
