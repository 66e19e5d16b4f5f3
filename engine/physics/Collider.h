// Collider components: boxes, spheres, capsules and static triangle meshes, each solid or a trigger
// volume. A collider follows its object's transform (world pose and scale); switching the component
// off or deactivating its object takes it out of the world. Setters rebuild the shape at once;
// plain field writes are picked up at the next physics step.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class PhysicsWorld;
struct ColliderBody;  // the backend's side of a collider, owned by the world

enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };

// A triangle mesh in the collider's local space. Scene data writes it as
// { "vertices": [[x, y, z], ...], "triangles": [[i, j, k], ...] }.
struct MeshData {
  std::vector<Vec3> vertices;
  std::vector<int> indices;  // three per triangle
};

// What the world builds a backend shape from; two equal descriptions give the same shape.
struct ShapeDesc {
  enum class Kind { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  Vec3 center{};
  Vec3 size{1, 1, 1};  // boxes: full extents
  float radius = 0.5f;
  float height = 2;    // capsules: end to end, caps included
  CapsuleAxis axis = CapsuleAxis::Y;
  std::shared_ptr<const MeshData> mesh;
  bool operator==(const ShapeDesc&) const = default;
};

class Collider : public Component {
 public:
  bool isTrigger = false;
  // Moved by code or tweens (doors, drawers): counts as a moving side for trigger volumes.
  bool isKinematic = false;
  // A trigger volume with a layer (0..31) notices only colliders whose object is on that layer:
  // a seat that feels a hip bone and not the body around it.
  int triggerLayer = -1;

  ~Collider() override;
  void onEnable() override;
  void onDisable() override;

  virtual ShapeDesc shape() const = 0;
  // In the world: enabled on an active object (and a physics world exists).
  bool inWorld() const { return body_ != nullptr; }
  void setTrigger(bool value);

  static void describe(TypeBuilder<Collider>& t);

 protected:
  // Setters call this so queries made right after see the new shape.
  void shapeChanged();

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  ColliderBody* body_ = nullptr;
};

class BoxCollider : public Collider {
 public:
  Vec3 center{};
  Vec3 size{1, 1, 1};

  void setCenter(Vec3 c) { center = c; shapeChanged(); }
  void setSize(Vec3 s) { size = s; shapeChanged(); }
  ShapeDesc shape() const override;
  static void describe(TypeBuilder<BoxCollider>& t);
};

class SphereCollider : public Collider {
 public:
  Vec3 center{};
  float radius = 0.5f;

  void setCenter(Vec3 c) { center = c; shapeChanged(); }
  void setRadius(float r) { radius = r; shapeChanged(); }
  ShapeDesc shape() const override;
  static void describe(TypeBuilder<SphereCollider>& t);
};

class CapsuleCollider : public Collider {
 public:
  Vec3 center{};
  float radius = 0.5f;
  float height = 2;  // end to end, caps included
  CapsuleAxis direction = CapsuleAxis::Y;

  void setCenter(Vec3 c) { center = c; shapeChanged(); }
  void setRadius(float r) { radius = r; shapeChanged(); }
  void setHeight(float h) { height = h; shapeChanged(); }
  ShapeDesc shape() const override;
  static void describe(TypeBuilder<CapsuleCollider>& t);
};

// Static level geometry given as triangles (never a moving body's shape).
class MeshCollider : public Collider {
 public:
  MeshData mesh;

  void setMesh(MeshData data) { mesh = std::move(data); shapeChanged(); }
  ShapeDesc shape() const override;
  static void describe(TypeBuilder<MeshCollider>& t);

 private:
  // The shared copy handed to the world, refreshed when `mesh` changes.
  mutable std::shared_ptr<const MeshData> shared_;
};

// Scene data for meshes: checks that every index names a vertex.
template <>
struct FieldCodec<MeshData> {
  static const char* typeName() { return "mesh"; }
  static bool read(const DataNode& n, MeshData& v, FieldContext& ctx);
};

}  // namespace engine
