/*
 * Connects collider components to the physics world and turns their fields into the shape
 * descriptions it builds from. Enabling adds a collider to the world, while disabling or
 * destroying removes it. Setters go through shapeChanged(), which asks the world to rebuild, and
 * shape() gives the current fields as a ShapeDesc. The last part reads a triangle mesh from scene
 * data, checking it before anything is stored.
 */
#include <string>

#include "engine/core/DataNode.h"
#include "engine/physics/Physics.h"

namespace engine {

// ---- Collider ---------------------------------------------------------------------------------

Collider::~Collider() {
  // Covers a collider destroyed while still registered. The derived part is already gone here, so
  // the removal must not reach the pure virtual shape().
  if (world_) world_->remove(*this);
}

void Collider::onEnable() { physics(engine()).add(*this); }

void Collider::onDisable() {
  if (world_) world_->remove(*this);
}

void Collider::shapeChanged() {
  // With no world there is nothing to rebuild; the setter's field write simply stays in the
  // component.
  if (world_) world_->rebuild(*this);
}

void Collider::setTrigger(bool value) {
  isTrigger = value;
  // ShapeDesc has no trigger flag, so comparing descriptions would not reveal this change.
  shapeChanged();
}

void Collider::describe(TypeBuilder<Collider>& t) {
  t.field("isTrigger", &Collider::isTrigger)
      .field("isKinematic", &Collider::isKinematic)
      .field("triggerLayer", &Collider::triggerLayer);
}

// ---- Shapes -----------------------------------------------------------------------------------

ShapeDesc BoxCollider::shape() const {
  // Fields a box does not use keep their defaults, so two boxes compare equal whenever center and
  // size match.
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Box;
  d.center = center;
  d.size = size;
  return d;
}

void BoxCollider::describe(TypeBuilder<BoxCollider>& t) {
  t.base<Collider>().field("center", &BoxCollider::center).field("size", &BoxCollider::size);
}

ShapeDesc SphereCollider::shape() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Sphere;
  d.center = center;
  d.radius = radius;
  return d;
}

void SphereCollider::describe(TypeBuilder<SphereCollider>& t) {
  t.base<Collider>().field("center", &SphereCollider::center).field("radius", &SphereCollider::radius);
}

ShapeDesc CapsuleCollider::shape() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Capsule;
  d.center = center;
  d.radius = radius;
  d.height = height;
  d.axis = direction;
  return d;
}

void CapsuleCollider::describe(TypeBuilder<CapsuleCollider>& t) {
  t.base<Collider>()
      .field("center", &CapsuleCollider::center)
      .field("radius", &CapsuleCollider::radius)
      .field("height", &CapsuleCollider::height)
      .field("direction", &CapsuleCollider::direction);
}

ShapeDesc MeshCollider::shape() const {
  // ShapeDesc compares meshes by pointer, so the same copy is handed out until the contents
  // differ. An edit makes a new copy and leaves descriptions already given out unchanged.
  if (!shared_ || shared_->vertices != mesh.vertices || shared_->indices != mesh.indices)
    shared_ = std::make_shared<const MeshData>(mesh);
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Mesh;
  d.mesh = shared_;
  return d;
}

void MeshCollider::describe(TypeBuilder<MeshCollider>& t) {
  t.base<Collider>().field("mesh", &MeshCollider::mesh);
}

bool FieldCodec<MeshData>::read(const DataNode& n, MeshData& v, FieldContext& ctx) {
  if (!n.isObject()) {
    ctx.error(n, "expected { \"vertices\": [[x, y, z], ...], \"triangles\": [[i, j, k], ...] }, found " +
                     n.describe());
    return false;
  }
  for (const std::string& key : n.keys())
    if (key != "vertices" && key != "triangles") {
      ctx.error(n.get(key), "unknown mesh key \"" + key + "\" (a mesh has \"vertices\" and \"triangles\")");
      return false;
    }
  MeshData out;
  DataNode vertices = n.get("vertices"), triangles = n.get("triangles");
  if (!vertices.exists() || !triangles.exists()) {
    ctx.error(n, "a mesh needs both \"vertices\" and \"triangles\"");
    return false;
  }
  // Vertices come first because the index check below needs their count.
  if (!FieldCodec<std::vector<Vec3>>::read(vertices, out.vertices, ctx)) return false;
  if (!triangles.isArray()) {
    ctx.error(triangles, "expected a list of [i, j, k] vertex index triples, found " + triangles.describe());
    return false;
  }
  // A bad triangle clears this but the loop goes on, so one load reports all of them.
  bool ok = true;
  for (std::size_t i = 0; i < triangles.size(); ++i) {
    DataNode tri = triangles[i];
    if (!tri.isArray() || tri.size() != 3) {
      ctx.error(tri, "expected a triangle [i, j, k], found " + tri.describe());
      ok = false;
      continue;
    }
    for (std::size_t k = 0; k < 3; ++k) {
      DataNode idx = tri[k];
      // With 4 vertices, [0, 1, 4] fails on 4. The range is checked before the cast to int.
      if (!idx.isInteger() || idx.asInteger() < 0 ||
          idx.asInteger() >= static_cast<long long>(out.vertices.size())) {
        ctx.error(idx, "vertex index " + idx.describe() + " is not one of the " +
                           std::to_string(out.vertices.size()) + " vertices");
        ok = false;
        continue;
      }
      out.indices.push_back(static_cast<int>(idx.asInteger()));
    }
  }
  // On failure `v` keeps its old value, and the incomplete index list is dropped with `out`.
  if (ok) v = std::move(out);
  return ok;
}

}  // namespace engine
