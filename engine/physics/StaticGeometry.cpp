/*
 * Turns static level colliders into world-space triangles. The collector walks the engine's
 * objects, filters out what is not fixed and solid, and appends each remaining collider's
 * triangles to one list. Boxes and round shapes are built in local space from their scaled
 * dimensions and then placed by the pose, while meshes send their vertices through the full
 * transform.
 */
#include "engine/physics/StaticGeometry.h"

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

namespace {

// Coarse enough for a nav mesh: furniture-sized round things only need their footprint.
constexpr int kSegments = 8;
constexpr int kRings = 4;

// The corners go round the edge, counter-clockwise seen from outside the shape; both triangles
// keep that winding, so their normals point outward.
void addQuad(std::vector<Triangle>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  out.push_back({a, b, c});
  out.push_back({a, c, d});
}

void tessellateBox(std::vector<Triangle>& out, const ShapePose& pose, Vec3 half) {
  auto corner = [&](float sx, float sy, float sz) {
    return pose.toWorld({half.x * sx, half.y * sy, half.z * sz});
  };
  Vec3 c[8];
  // The bits of i choose the signs of x, y and z: corner 5 is (+x, -y, +z). The faces below rely
  // on this numbering.
  for (int i = 0; i < 8; ++i) c[i] = corner(i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f);
  addQuad(out, c[0], c[2], c[3], c[1]);  // -z
  addQuad(out, c[4], c[5], c[7], c[6]);  // +z
  addQuad(out, c[0], c[4], c[6], c[2]);  // -x
  addQuad(out, c[1], c[3], c[7], c[5]);  // +x
  addQuad(out, c[0], c[1], c[5], c[4]);  // -y
  addQuad(out, c[2], c[6], c[7], c[3]);  // +y
}

// A sphere of `radius` stretched by `halfLength` along the axis (a capsule when halfLength > 0):
// two hemispheres of kRings rings each, joined by a band (flat for a sphere, then skipped).
void tessellateRound(std::vector<Triangle>& out, const ShapePose& pose, float radius, float halfLength, int axis) {
  // Rows 0 to 4 run from the lower pole to the equator and rows 5 to 9 from the equator to the
  // upper pole. Row 2 is at -45 degrees and row 7 at +45. Rows 4 and 5 differ only by the shift
  // along the axis.
  auto point = [&](int ring, int seg) {
    bool top = ring > kRings;
    int r = top ? ring - kRings - 1 : ring;
    float lat = mathf::pi * 0.5f * (static_cast<float>(r) / kRings - (top ? 0.0f : 1.0f));
    float lon = 2 * mathf::pi * static_cast<float>(seg) / kSegments;
    Vec3 p;
    p[axis] = radius * std::sin(lat) + (top ? halfLength : -halfLength);
    p[(axis + 1) % 3] = radius * std::cos(lat) * std::cos(lon);
    p[(axis + 2) % 3] = radius * std::cos(lat) * std::sin(lon);
    return pose.toWorld(p);
  };
  // Each pass joins a row to the next, so the last row, 9, is reached from ring 8.
  for (int ring = 0; ring <= 2 * kRings; ++ring) {
    if (ring == kRings && halfLength <= 0) continue;
    for (int seg = 0; seg < kSegments; ++seg)
      addQuad(out, point(ring, seg), point(ring, seg + 1), point(ring + 1, seg + 1), point(ring + 1, seg));
  }
}

}  // namespace

void appendShapeTriangles(std::vector<Triangle>& out, const ShapeDesc& shape, const Transform& transform) {
  ShapePose pose = worldPose(shape, transform);
  Scaled s = scaledShape(shape, transform.lossyScale());
  switch (shape.kind) {
    case ShapeDesc::Kind::Box: tessellateBox(out, pose, s.halfExtents); break;
    case ShapeDesc::Kind::Sphere: tessellateRound(out, pose, s.radius, 0, 1); break;
    case ShapeDesc::Kind::Capsule: tessellateRound(out, pose, s.radius, s.halfLength, static_cast<int>(shape.axis)); break;
    case ShapeDesc::Kind::Mesh: {
      const MeshData& m = *shape.mesh;
      // An incomplete triple at the end of the indices is ignored.
      for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3)
        out.push_back({transform.transformPoint(m.vertices[static_cast<std::size_t>(m.indices[i])]),
                       transform.transformPoint(m.vertices[static_cast<std::size_t>(m.indices[i + 1])]),
                       transform.transformPoint(m.vertices[static_cast<std::size_t>(m.indices[i + 2])])});
      break;
    }
  }
}

std::vector<Triangle> collectStaticSolidTriangles(Engine& engine) {
  std::vector<Triangle> out;
  for (const auto& object : engine.objects()) {
    if (!object->isStatic() || object->destroyPending() || !object->activeInHierarchy()) continue;
    if (object->getComponent<Rigidbody>()) continue;
    // A CharacterMover is found among the colliders too, but it is a moving character and not
    // level geometry.
    for (Collider* c : object->getComponents<Collider>())
      if (c->isActiveAndEnabled() && !c->isTrigger && !c->isKinematic && !dynamic_cast<CharacterMover*>(c))
        appendShapeTriangles(out, c->shape(), object->transform());
  }
  return out;
}

}  // namespace engine
