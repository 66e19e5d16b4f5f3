// The exact shape geometry that trigger overlaps and the mover's sweeps use, checked against
// brute-force sampling on random boxes, spheres and capsules.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/physics/ShapeMath.h"

using engine::Quat;
using engine::Vec3;

namespace {

// Checks the shape functions against a brute-force answer, found by walking sample points along a
// segment, on random boxes, spheres and capsules. The sampled gap is the smallest distance from
// those points to the other shape, less the radius round the segment, so a negative gap means
// overlap. Samples can miss the nearest point and so read slightly too far but not too near, which
// is why the checks allow for the sample spacing or skip close cases. All draws in a test share
// one seeded generator, so adding or reordering a draw changes the cases after it.
struct Shapes {
  std::mt19937 random{11};
  float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); }
  // Braces evaluate their parts from left to right, so x, y and z take their draws in a fixed
  // order.
  Vec3 point(float extent) { return {uniform(-extent, extent), uniform(-extent, extent), uniform(-extent, extent)}; }
  Quat rotation() { return Quat::euler({uniform(-180, 180), uniform(-180, 180), uniform(-180, 180)}); }

  struct Placed {
    engine::ShapeDesc desc;
    engine::ShapePose pose;
    engine::Scaled scaled;
  };
  Placed box() {
    Placed p;
    p.desc.kind = engine::ShapeDesc::Kind::Box;
    p.desc.size = {uniform(0.05f, 3), uniform(0.05f, 3), uniform(0.05f, 3)};
    p.pose = {point(1), rotation()};
    p.scaled = engine::scaledShape(p.desc, {1, 1, 1});
    return p;
  }
  Placed capsule(bool sphere = false) {
    Placed p;
    p.desc.kind = sphere ? engine::ShapeDesc::Kind::Sphere : engine::ShapeDesc::Kind::Capsule;
    p.desc.radius = uniform(0.1f, 0.6f);
    // Starts at twice the radius to leave room for both round ends: radius 0.5 gives heights from
    // 1 to 3.
    p.desc.height = 2 * p.desc.radius + uniform(0, 2);
    p.desc.axis = static_cast<engine::CapsuleAxis>(random() % 3);
    p.pose = {point(2), rotation()};
    p.scaled = engine::scaledShape(p.desc, {1, 1, 1});
    return p;
  }
};

// The loops include both ends, so this makes 401 points and 400 gaps.
constexpr int kSamples = 400;

// The cast matters: in whole numbers i / kSamples would be 0 for each point but the last.
Vec3 along(Vec3 a, Vec3 b, int i) { return a + (b - a) * (static_cast<float>(i) / kSamples); }

// The box is centred on the origin and lies along the axes. A point inside gives 0, not a depth;
// (2, 0, 0) against half extents of 0.5 gives 1.5.
float pointBoxDistance(Vec3 p, Vec3 half) {
  Vec3 out{std::fmax(0.0f, std::fabs(p.x) - half.x), std::fmax(0.0f, std::fabs(p.y) - half.y),
           std::fmax(0.0f, std::fabs(p.z) - half.z)};
  return out.length();
}

// Distance from a point to a segment, which the sampled tests below build on.
float pointSegmentDistance(Vec3 p, Vec3 a, Vec3 b) {
  Vec3 d = b - a;
  // A segment of no length would divide zero by zero, so it is treated as the point a.
  float t = d.sqrLength() > 0 ? engine::mathf::clamp01(Vec3::dot(p - a, d) / d.sqrLength()) : 0.0f;
  return (p - (a + d * t)).length();
}

float sampledGap(const engine::Rounded& r, const Shapes::Placed& other) {
  float best = INFINITY;
  for (int i = 0; i <= kSamples; ++i) {
    Vec3 p = along(r.p0, r.p1, i);
    float d;
    if (other.desc.kind == engine::ShapeDesc::Kind::Box) {
      // Moving the point into the box's space keeps lengths, since a pose only shifts and turns,
      // and lets the box be measured along its own axes.
      d = pointBoxDistance(other.pose.toLocal(p), other.scaled.halfExtents);
    } else {
      engine::Rounded o = engine::roundedShape(other.desc, other.pose, other.scaled);
      // The other shape's radius comes off here, the walking shape's once at the end.
      d = pointSegmentDistance(p, o.p0, o.p1) - o.radius;
    }
    best = std::fmin(best, d);
  }
  return best - r.radius;
}

}  // namespace

TEST(PhysicsShapeMath, ClosestPointsMatchSampling) {
  Shapes s;
  for (int i = 0; i < 300; ++i) {
    // Segment against box, in the box's space; degenerate segments included.
    Vec3 half{s.uniform(0.02f, 1.5f), s.uniform(0.02f, 1.5f), s.uniform(0.02f, 1.5f)};
    // Every tenth segment shrinks to a point.
    Vec3 a = s.point(3), b = i % 10 == 0 ? a : s.point(3);
    auto [onSegment, onBox] = engine::closestOnSegmentAndBox(a, b, half);
    float exact = (onSegment - onBox).length();
    float sampled = INFINITY;
    for (int k = 0; k <= kSamples; ++k) sampled = std::fmin(sampled, pointBoxDistance(along(a, b, k), half));
    EXPECT_NEAR(pointBoxDistance(onBox, half), 0, 1e-5f) << "case " << i << ": the box's point lies on it";
    EXPECT_NEAR(pointSegmentDistance(onSegment, a, b), 0, 1e-4f) << "case " << i;
    EXPECT_LE(exact, sampled + 1e-4f) << "case " << i;
    // The nearest sample is less than one spacing from the true nearest point, so the exact
    // distance may be smaller by that much: 0.01 for a segment of length 4.
    EXPECT_GE(exact, sampled - (b - a).length() / kSamples - 1e-4f) << "case " << i;

    // Segment against segment, parallel ones included.
    Vec3 p0 = s.point(2), p1 = s.point(2), q0 = s.point(2);
    // Every seventh pair is parallel, the second half as long as the first, where the closest
    // points need not be unique. So only the distance is compared.
    Vec3 q1 = i % 7 == 0 ? q0 + (p1 - p0) * 0.5f : s.point(2);
    auto [onP, onQ] = engine::closestOnSegments(p0, p1, q0, q1);
    float best = INFINITY;
    for (int k = 0; k <= kSamples; ++k) best = std::fmin(best, pointSegmentDistance(along(p0, p1, k), q0, q1));
    EXPECT_NEAR((onP - onQ).length(), best, (p1 - p0).length() / kSamples + 1e-4f) << "case " << i;
  }
}

TEST(PhysicsShapeMath, OverlapIsExactAndTouchingIsNotOverlapping) {
  Shapes s;
  int overlapping = 0;
  for (int i = 0; i < 300; ++i) {
    // The first shape is a sphere or capsule, as sampledGap needs a segment with a radius. The
    // second is a box for odd i, a sphere when i divides by 4 and otherwise a capsule: case 6 sets
    // a sphere against a capsule.
    Shapes::Placed a = i % 3 == 0 ? s.capsule(true) : s.capsule();
    Shapes::Placed b = i % 2 ? s.box() : s.capsule(i % 4 == 0);
    float gap = sampledGap(engine::roundedShape(a.desc, a.pose, a.scaled), b);
    if (std::fabs(gap) < 0.02f) continue;  // too close to call by sampling
    auto overlap = engine::primitivesOverlap(a.desc, a.pose, a.scaled, b.desc, b.pose, b.scaled);
    ASSERT_TRUE(overlap.has_value());
    EXPECT_EQ(*overlap, gap < 0) << "case " << i;
    EXPECT_EQ(engine::primitivesOverlap(b.desc, b.pose, b.scaled, a.desc, a.pose, a.scaled), overlap) << "case " << i;
    overlapping += *overlap;
  }
  EXPECT_GT(overlapping, 30) << "the cases cover both answers";

  // A ball resting on a crate's top face touches it; a hair lower it overlaps.
  Shapes::Placed crate = s.box(), ball = s.capsule(true);
  crate.pose = {{0, 0, 0}, Quat()};
  // Only the scaled sizes are replaced, while desc keeps its random ones. The top face is then at
  // 0.5 and the ball's lowest point at 0.75 - 0.25 = 0.5, numbers that floats hold exactly.
  crate.scaled.halfExtents = {1, 0.5f, 1};
  ball.scaled.radius = 0.25f;
  ball.pose = {{0.5f, 0.75f, 0}, Quat()};
  EXPECT_FALSE(*engine::primitivesOverlap(ball.desc, ball.pose, ball.scaled, crate.desc, crate.pose, crate.scaled));
  ball.pose.position.y -= 1e-3f;
  EXPECT_TRUE(*engine::primitivesOverlap(ball.desc, ball.pose, ball.scaled, crate.desc, crate.pose, crate.scaled));
  // No star here: the optional itself must be empty, which is not the same as an answer of false.
  EXPECT_FALSE(engine::primitivesOverlap(crate.desc, crate.pose, crate.scaled, crate.desc, crate.pose, crate.scaled))
      << "box pairs are left to the backend";
}

TEST(PhysicsShapeMath, CastsStopAtFirstContactAndNeverPassThrough) {
  Shapes s;
  int hits = 0;
  for (int i = 0; i < 300; ++i) {
    Shapes::Placed mover = s.capsule(i % 5 == 0);
    Shapes::Placed other = i % 3 ? s.box() : s.capsule(i % 2 == 0);
    engine::Rounded r = engine::roundedShape(mover.desc, mover.pose, mover.scaled);
    // Mostly toward the other shape, so that many casts hit; some pass it by or fall short.
    Vec3 motion = (other.pose.position - mover.pose.position) * s.uniform(0.2f, 2) + s.point(1.5f);
    auto shifted = [&](float f) { return engine::Rounded{r.p0 + motion * f, r.p1 + motion * f, r.radius}; };
    if (sampledGap(r, other) < 0.01f) continue;  // starting in contact is the mover's own business
    engine::RoundedCast cast = engine::castRounded(r, motion, other.desc, other.pose, other.scaled);
    ASSERT_NE(cast.result, engine::RoundedCast::Result::Unknown) << "case " << i;
    // A miss has to be clear along the whole motion, a hit only up to its fraction: with 0.4 the
    // checks run in steps of 0.004.
    float until = cast.result == engine::RoundedCast::Result::Hit ? cast.fraction : 1;
    for (int k = 0; k <= 100; ++k)
      ASSERT_GT(sampledGap(shifted(until * k / 100), other), -2e-3f) << "case " << i << ": no overlap on the way";
    if (cast.result == engine::RoundedCast::Result::Miss) continue;
    ++hits;
    EXPECT_LT(sampledGap(shifted(cast.fraction), other), 2e-3f) << "case " << i << ": stops in contact";
    EXPECT_LT(Vec3::dot(cast.normal, motion), 0) << "case " << i << ": the normal faces the motion";
    EXPECT_NEAR(cast.normal.length(), 1, 1e-4f) << "case " << i;
  }
  EXPECT_GT(hits, 30) << "the cases cover both answers";
}
