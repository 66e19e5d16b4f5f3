#include "engine/physics/ShapeMath.h"

#include <cmath>
#include <limits>

namespace engine {

std::pair<Vec3, Vec3> closestOnSegments(Vec3 p0, Vec3 p1, Vec3 q0, Vec3 q1) {
  constexpr float tiny = 1e-12f;
  Vec3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
  float a = d1.sqrLength(), e = d2.sqrLength(), f = Vec3::dot(d2, r);
  float s = 0, t = 0;
  if (a <= tiny && e <= tiny) return {p0, q0};
  if (a <= tiny) {
    t = mathf::clamp01(f / e);
  } else {
    float c = Vec3::dot(d1, r);
    if (e <= tiny) {
      s = mathf::clamp01(-c / a);
    } else {
      float b = Vec3::dot(d1, d2), denom = a * e - b * b;
      s = denom > 1e-6f * a * e ? mathf::clamp01((b * f - c * e) / denom) : 0.0f;  // parallel: any s will do
      t = (b * s + f) / e;
      if (t < 0) t = 0, s = mathf::clamp01(-c / a);
      else if (t > 1) t = 1, s = mathf::clamp01((b - c) / a);
    }
  }
  return {p0 + d1 * s, q0 + d2 * t};
}

namespace {

Vec3 clampToBox(Vec3 p, Vec3 half) {
  return {mathf::clamp(p.x, -half.x, half.x), mathf::clamp(p.y, -half.y, half.y), mathf::clamp(p.z, -half.z, half.z)};
}

}  // namespace

// Between two crossings of the box's face planes each coordinate of the segment stays below,
// inside or above its slab, so the squared distance there is a quadratic in the segment's
// parameter: the smallest of those pieces' minima is the answer.
std::pair<Vec3, Vec3> closestOnSegmentAndBox(Vec3 a, Vec3 b, Vec3 half) {
  Vec3 d = b - a;
  float cuts[8] = {0, 1};  // kept in order
  int n = 2;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0) continue;
    for (float plane : {-half[i], half[i]}) {
      float t = (plane - a[i]) / d[i];
      if (!(t > 0 && t < 1)) continue;
      int k = n++;
      for (; cuts[k - 1] > t; --k) cuts[k] = cuts[k - 1];
      cuts[k] = t;
    }
  }
  std::pair<Vec3, Vec3> best{a, clampToBox(a, half)};
  float bestSq = std::numeric_limits<float>::infinity();
  for (int k = 0; k + 1 < n; ++k) {
    float t0 = cuts[k], t1 = cuts[k + 1], mid = (t0 + t1) * 0.5f;
    float qa = 0, qb = 0;  // of the piece's quadratic qa t^2 + qb t + ...
    for (int i = 0; i < 3; ++i) {
      float p = a[i] + d[i] * mid;
      if (p >= -half[i] && p <= half[i]) continue;
      float e = a[i] - (p > 0 ? half[i] : -half[i]);
      qa += d[i] * d[i];
      qb += 2 * e * d[i];
    }
    float t = qa > 0 ? mathf::clamp(-qb / (2 * qa), t0, t1) : t0;
    Vec3 onSegment = a + d * t, onBox = clampToBox(onSegment, half);
    float sq = (onSegment - onBox).sqrLength();
    if (sq < bestSq) bestSq = sq, best = {onSegment, onBox};
  }
  return best;
}

bool isRound(const ShapeDesc& shape) {
  return shape.kind == ShapeDesc::Kind::Sphere || shape.kind == ShapeDesc::Kind::Capsule;
}

Rounded roundedShape(const ShapeDesc& shape, const ShapePose& pose, const Scaled& s) {
  if (shape.kind == ShapeDesc::Kind::Sphere) return {pose.position, pose.position, s.radius};
  Vec3 end;
  end[static_cast<int>(shape.axis)] = s.halfLength;
  return {pose.toWorld(-end), pose.toWorld(end), s.radius};
}

namespace {

// The closest points of a rounded shape's segment and another box, sphere or capsule's core
// (world space), and the other's radius around its core; nothing for meshes.
struct CoreGap {
  Vec3 onSegment, onOther;
  float otherRadius = 0;
};

std::optional<CoreGap> coreGap(const Rounded& r, const ShapeDesc& other, const ShapePose& pose, const Scaled& s) {
  if (isRound(other)) {
    Rounded o = roundedShape(other, pose, s);
    auto [onSegment, onOther] = closestOnSegments(r.p0, r.p1, o.p0, o.p1);
    return CoreGap{onSegment, onOther, o.radius};
  }
  if (other.kind != ShapeDesc::Kind::Box) return std::nullopt;
  auto [onSegment, onBox] = closestOnSegmentAndBox(pose.toLocal(r.p0), pose.toLocal(r.p1), s.halfExtents);
  return CoreGap{pose.toWorld(onSegment), pose.toWorld(onBox), 0};
}

}  // namespace

std::optional<bool> primitivesOverlap(const ShapeDesc& a, const ShapePose& pa, const Scaled& sa,
                                      const ShapeDesc& b, const ShapePose& pb, const Scaled& sb) {
  bool aRound = isRound(a);
  if (!aRound && !isRound(b)) return std::nullopt;
  std::optional<CoreGap> gap = aRound ? coreGap(roundedShape(a, pa, sa), b, pb, sb)
                                      : coreGap(roundedShape(b, pb, sb), a, pa, sa);
  if (!gap) return std::nullopt;
  float reach = (aRound ? sa.radius : sb.radius) + gap->otherRadius;
  return (gap->onSegment - gap->onOther).sqrLength() < reach * reach;
}

RoundedCast castRounded(const Rounded& swept, Vec3 motion, const ShapeDesc& other, const ShapePose& pose,
                        const Scaled& s) {
  constexpr float touching = 0.001f;  // a gap this small is contact
  constexpr float coresMeet = 1e-6f;
  constexpr int maxSteps = 64;
  using Result = RoundedCast::Result;
  float fraction = 0;
  for (int step = 0;; ++step) {
    Rounded at{swept.p0 + motion * fraction, swept.p1 + motion * fraction, swept.radius};
    std::optional<CoreGap> gap = coreGap(at, other, pose, s);
    if (!gap) return {Result::Unknown};
    Vec3 between = gap->onSegment - gap->onOther;
    float coreDistance = between.length();
    if (coreDistance < coresMeet) return {Result::Unknown};
    Vec3 normal = between / coreDistance;
    float distance = coreDistance - swept.radius - gap->otherRadius;
    Vec3 point = gap->onOther + normal * gap->otherRadius;
    // The gap shrinks no faster than the motion along its direction: moving away or along, the
    // shapes never meet; otherwise the gap at that speed is a safe step.
    float approach = -Vec3::dot(motion, normal);
    if (approach <= std::numeric_limits<float>::epsilon()) return {Result::Miss};
    if (distance <= touching || step == maxSteps) return {Result::Hit, fraction, normal, point};
    fraction += distance / approach;
    if (fraction > 1) return {Result::Miss};
  }
}

}  // namespace engine
