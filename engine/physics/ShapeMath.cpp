#include "engine/physics/ShapeMath.h"

#include <cmath>
#include <limits>

namespace engine {

float segmentSegmentDistanceSq(Vec3 p0, Vec3 p1, Vec3 q0, Vec3 q1) {
  constexpr float tiny = 1e-12f;
  Vec3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
  float a = d1.sqrLength(), e = d2.sqrLength(), f = Vec3::dot(d2, r);
  float s = 0, t = 0;
  if (a <= tiny && e <= tiny) return r.sqrLength();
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
  return ((p0 + d1 * s) - (q0 + d2 * t)).sqrLength();
}

namespace {

float pointBoxDistanceSq(Vec3 p, Vec3 half) {
  float sum = 0;
  for (int i = 0; i < 3; ++i) {
    float out = std::fabs(p[i]) - half[i];
    if (out > 0) sum += out * out;
  }
  return sum;
}

}  // namespace

// Between two crossings of the box's face planes each coordinate of the segment stays below,
// inside or above its slab, so the squared distance there is a quadratic in the segment's
// parameter: the smallest of those pieces' minima is the answer.
float segmentBoxDistanceSq(Vec3 a, Vec3 b, Vec3 half) {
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
  float best = std::numeric_limits<float>::infinity();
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
    best = std::fmin(best, pointBoxDistanceSq(a + d * t, half));
  }
  return best;
}

namespace {

// A sphere or capsule as the points within `radius` of a segment.
struct Rounded {
  Vec3 p0, p1;
  float radius;
};

Rounded rounded(const ShapeDesc& d, const ShapePose& pose, const Scaled& s) {
  if (d.kind == ShapeDesc::Kind::Sphere) return {pose.position, pose.position, s.radius};
  Vec3 end;
  end[static_cast<int>(d.axis)] = s.halfLength;
  return {pose.toWorld(-end), pose.toWorld(end), s.radius};
}

bool isRound(const ShapeDesc& d) { return d.kind == ShapeDesc::Kind::Sphere || d.kind == ShapeDesc::Kind::Capsule; }

}  // namespace

std::optional<bool> primitivesOverlap(const ShapeDesc& a, const ShapePose& pa, const Scaled& sa,
                                      const ShapeDesc& b, const ShapePose& pb, const Scaled& sb) {
  if (isRound(a) && isRound(b)) {
    Rounded ra = rounded(a, pa, sa), rb = rounded(b, pb, sb);
    float reach = ra.radius + rb.radius;
    return segmentSegmentDistanceSq(ra.p0, ra.p1, rb.p0, rb.p1) < reach * reach;
  }
  bool boxRound = a.kind == ShapeDesc::Kind::Box && isRound(b);
  if (!boxRound && !(isRound(a) && b.kind == ShapeDesc::Kind::Box)) return std::nullopt;
  const ShapePose& boxPose = boxRound ? pa : pb;
  Vec3 half = (boxRound ? sa : sb).halfExtents;
  Rounded r = boxRound ? rounded(b, pb, sb) : rounded(a, pa, sa);
  return segmentBoxDistanceSq(boxPose.toLocal(r.p0), boxPose.toLocal(r.p1), half) < r.radius * r.radius;
}

}  // namespace engine
