// Private to the physics module: collider shapes in world space, without the backend.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/StaticGeometry.h"

namespace engine {

// Where a collider's shape sits in the world (scale is already in the shape's dimensions).
// These run in the innermost loops of overlaps and sweeps: most level geometry stands unrotated,
// and the inverse of a unit rotation needs no normalising.
struct ShapePose {
  Vec3 position{};
  Quat rotation{};
  Vec3 toWorld(Vec3 local) const { return position + directionToWorld(local); }
  Vec3 toLocal(Vec3 world) const { return directionToLocal(world - position); }
  Vec3 directionToWorld(Vec3 v) const { return rotation == Quat() ? v : rotation * v; }
  Vec3 directionToLocal(Vec3 v) const {
    if (rotation == Quat()) return v;
    Quat inverse = rotation;
    inverse.x = -inverse.x, inverse.y = -inverse.y, inverse.z = -inverse.z;
    return inverse * v;
  }
};

// A shape's dimensions after the object's scale.
struct Scaled {
  Vec3 halfExtents{};  // boxes
  float radius = 0;    // spheres and capsules
  float halfLength = 0;  // capsules: half the distance between the two cap centres
};

inline ShapePose worldPose(const ShapeDesc& shape, const Transform& t) {
  return {t.transformPoint(shape.center), t.rotation()};
}

inline Scaled scaledShape(const ShapeDesc& shape, Vec3 scale) {
  Vec3 s{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
  Scaled out;
  switch (shape.kind) {
    case ShapeDesc::Kind::Box:
      out.halfExtents = Vec3::scale(shape.size, s) * 0.5f;
      break;
    case ShapeDesc::Kind::Sphere:
      out.radius = shape.radius * std::fmax(s.x, std::fmax(s.y, s.z));
      break;
    case ShapeDesc::Kind::Capsule: {
      int a = static_cast<int>(shape.axis);
      out.radius = shape.radius * std::fmax(s[(a + 1) % 3], s[(a + 2) % 3]);
      out.halfLength = std::fmax(0.0f, shape.height * s[a] * 0.5f - out.radius);
      break;
    }
    case ShapeDesc::Kind::Mesh: break;
  }
  return out;
}

// True when the world point lies inside the (solid) shape; a mesh is a surface and holds nothing.
inline bool shapeContains(const ShapeDesc& shape, const ShapePose& pose, const Scaled& s, Vec3 world) {
  Vec3 p = pose.toLocal(world);
  switch (shape.kind) {
    case ShapeDesc::Kind::Box:
      return std::fabs(p.x) <= s.halfExtents.x && std::fabs(p.y) <= s.halfExtents.y &&
             std::fabs(p.z) <= s.halfExtents.z;
    case ShapeDesc::Kind::Sphere: return p.sqrLength() <= s.radius * s.radius;
    case ShapeDesc::Kind::Capsule: {
      int a = static_cast<int>(shape.axis);
      p[a] = std::fmax(0.0f, std::fabs(p[a]) - s.halfLength);
      return p.sqrLength() <= s.radius * s.radius;
    }
    case ShapeDesc::Kind::Mesh: return false;
  }
  return false;
}

// ---- Exact geometry of boxes, spheres and capsules --------------------------------------------
// The backend rounds boxes off by a margin and needs several GJK runs where these need a few
// lines; meshes and box pairs are left to it.

// Closest points of the segments [p0, p1] and [q0, q1] (either may be a point): on the first, then
// on the second.
std::pair<Vec3, Vec3> closestOnSegments(Vec3 p0, Vec3 p1, Vec3 q0, Vec3 q1);
// Closest points of the segment [a, b] and the box of half extents `half` centred at the origin,
// all in the box's space: on the segment, then on the box (the same point where they meet).
std::pair<Vec3, Vec3> closestOnSegmentAndBox(Vec3 a, Vec3 b, Vec3 half);

// A sphere or capsule: the points within `radius` of a segment (a sphere's is a point).
struct Rounded {
  Vec3 p0, p1;
  float radius = 0;
};
bool isRound(const ShapeDesc& shape);
Rounded roundedShape(const ShapeDesc& shape, const ShapePose& pose, const Scaled& s);  // round shapes only

// Whether two placed boxes, spheres or capsules overlap (touching is not overlapping); nothing for
// meshes and box against box.
std::optional<bool> primitivesOverlap(const ShapeDesc& a, const ShapePose& pa, const Scaled& sa,
                                      const ShapeDesc& b, const ShapePose& pb, const Scaled& sb);

// Sweeping a sphere or capsule by `motion` (translation only) against a placed box, sphere or
// capsule: where they first touch, found by conservative advancement, which never steps past the
// contact. Unknown for meshes and when their cores meet (the shapes deep inside each other).
struct RoundedCast {
  enum class Result { Miss, Hit, Unknown } result = Result::Miss;
  float fraction = 0;  // of the motion
  Vec3 normal{};       // from the other shape toward the swept one
  Vec3 point{};        // on the other shape
};
RoundedCast castRounded(const Rounded& swept, Vec3 motion, const ShapeDesc& other, const ShapePose& pose,
                        const Scaled& s);

void appendShapeTriangles(std::vector<Triangle>& out, const ShapeDesc& shape, const Transform& transform);

}  // namespace engine
