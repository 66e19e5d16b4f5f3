// Private to the physics module: collider shapes in world space, without the backend.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/StaticGeometry.h"

namespace engine {

// Where a collider's shape sits in the world (scale is already in the shape's dimensions).
struct ShapePose {
  Vec3 position{};
  Quat rotation{};
  Vec3 toWorld(Vec3 local) const { return position + rotation * local; }
  Vec3 toLocal(Vec3 world) const { return rotation.inverse() * (world - position); }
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

// Squared distance between the segments [p0, p1] and [q0, q1] (either may be a point).
float segmentSegmentDistanceSq(Vec3 p0, Vec3 p1, Vec3 q0, Vec3 q1);
// Squared distance from the segment [a, b] to the box of half extents `half` centred at the origin
// (both in the box's space); 0 when they meet.
float segmentBoxDistanceSq(Vec3 a, Vec3 b, Vec3 half);
// Whether two placed boxes, spheres or capsules overlap, exactly (touching is not overlapping);
// nothing for meshes and box against box, which the backend answers.
std::optional<bool> primitivesOverlap(const ShapeDesc& a, const ShapePose& pa, const Scaled& sa,
                                      const ShapeDesc& b, const ShapePose& pb, const Scaled& sb);

void appendShapeTriangles(std::vector<Triangle>& out, const ShapeDesc& shape, const Transform& transform);

}  // namespace engine
