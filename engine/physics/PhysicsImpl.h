// Private to the physics module: the Bullet side of the world.
//
// Bullet worlds share the colliders' shapes:
//  - two query worlds hold every collider that is in the world, solids (the mover's capsule and
//    the colliders of rigid bodies too) in one, trigger volumes in the other; ray casts, overlaps
//    and sweeps look at solids only, trigger pairs at both. They never run Bullet's own contact
//    pipeline, so their broadphases keep no pair cache;
//  - the dynamics world holds the rigid bodies and a static copy of every solid collider that is
//    not part of one, and only steps while a rigid body exists.
#pragma once

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include <compare>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat fromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform toBt(const ShapePose& p) { return btTransform(toBt(p.rotation), toBt(p.position)); }

struct ColliderBody {
  // Read for every collider at every step (see syncAll): kept together, ahead of Bullet's objects.
  Collider* collider = nullptr;
  std::uint64_t version = ~0ull;  // transform version the pose was taken at
  bool trigger = false;
  bool moving = false;
  bool kinematic = false;  // the collider's isKinematic when last synced
  bool isMover = false;  // the collider is a CharacterMover's capsule
  bool inDynamics = false;
  ShapeDesc given;  // as the collider described it (differs from desc when a size had to be fixed)

  std::unique_ptr<btCollisionShape> shape;
  // Triangle meshes keep their (scaled) vertex data alive for Bullet.
  std::vector<btScalar> meshVertices;
  std::vector<int> meshIndices;
  std::unique_ptr<btTriangleIndexVertexArray> meshArray;

  btCollisionObject query;
  btCollisionWorld* queryWorld = nullptr;  // solids or triggers
  btCollisionObject solid;  // the static copy in the dynamics world

  ShapeDesc desc;   // as built
  Vec3 scale{1, 1, 1};
  ShapePose pose;
  Scaled scaled;
  std::size_t index = 0;  // in PhysicsWorld::Impl::colliders
  std::uint64_t serial = 0;  // order of joining the world: fixes the order of notifications

  bool contains(Vec3 world) const { return shapeContains(desc, pose, scaled, world); }
};

struct BodyState {
  Rigidbody* rigidbody = nullptr;
  btCompoundShape compound{false};
  std::unique_ptr<btRigidBody> body;
  std::uint64_t version = ~0ull;  // transform version of the last pose written or read
  float builtMass = 0;     // what the body was built with
  bool builtKinematic = false;
};

// Bullet's default pools hold 4096 contact manifolds and as many pair algorithms (over 4 MB,
// all touched when the pools are built); a house's bodies use a few dozen. A full pool only
// makes Bullet allocate the next one from the heap.
inline btDefaultCollisionConstructionInfo collisionPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

struct PhysicsWorld::Impl {
  explicit Impl(Engine& e);
  ~Impl();

  Engine& engine;
  btDefaultCollisionConfiguration config{collisionPools()};
  btCollisionDispatcher queryDispatcher{&config};
  btNullPairCache solidPairs, triggerPairs;
  btDbvtBroadphase solidBroadphase{&solidPairs};
  btDbvtBroadphase triggerBroadphase{&triggerPairs};
  btCollisionWorld solids{&queryDispatcher, &solidBroadphase, &config};
  btCollisionWorld triggers{&queryDispatcher, &triggerBroadphase, &config};
  btCollisionDispatcher dynamicsDispatcher{&config};
  btDbvtBroadphase dynamicsBroadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dynamicsDispatcher, &dynamicsBroadphase, &solver, &config};

  std::vector<std::unique_ptr<ColliderBody>> colliders;  // in no particular order
  std::vector<std::unique_ptr<BodyState>> bodies;
  std::vector<ColliderBody*> moving;  // colliders that count as a moving side
  bool movingDirty = true;
  std::unordered_map<const SceneObject*, Ref<SceneObject>> marks;
  // An overlapping trigger pair, the collider that joined the world first in front.
  struct Pair {
    std::uint64_t firstSerial, secondSerial;
    Collider* first;
    Collider* second;
    auto operator<=>(const Pair& o) const { return std::pair(firstSerial, secondSerial) <=> std::pair(o.firstSerial, o.secondSerial); }
    bool operator==(const Pair& o) const { return firstSerial == o.firstSerial && secondSerial == o.secondSerial; }
  };
  std::vector<Pair> pairs;  // sorted
  enum class TriggerEvent { Exit, Enter, Stay };
  struct TriggerCall {
    TriggerEvent kind;
    Ref<Collider> a, b;
  };
  // Scratch of updateTriggers, kept for its capacity. The calls and receivers are swapped out
  // while handlers run, so that a handler stepping the world again gets buffers of its own.
  std::vector<Pair> pairsNow, pairsChanged;
  std::vector<ColliderBody*> triggerCandidates;
  std::vector<TriggerCall> callScratch;
  std::vector<Component*> receiverScratch;
  std::uint64_t nextSerial = 1;
  std::vector<ColliderBody*> moverNearby;  // scratch of CharacterMover::move, kept for its capacity
  std::int64_t syncedFrame = -1;

  ColliderBody* find(const Collider& c) const;
  BodyState* bodyOf(const SceneObject& object) const;
  bool isMovingObject(const SceneObject& object) const;

  void buildShape(ColliderBody& b);
  void reshape(ColliderBody& b);
  void place(ColliderBody& b);  // pose from the transform, AABBs updated
  void updateDynamicsMembership(ColliderBody& b);
  void updateQueryMembership(ColliderBody& b);  // solids or triggers, as the collider is now
  bool computeMoving(const ColliderBody& b) const;
  void syncAll();
  // Queries and movers see the frame's poses at least once per frame (see Physics.h).
  void syncOncePerFrame() {
    if (syncedFrame != engine.time().frameCount) syncAll();
  }
  void refreshMoving();
  void tidyTrees();
  void rebuildCompound(BodyState& s);
  void refreshBody(BodyState& s);
  void stepBodies(float step);
  void updateTriggers();
  void deliver(TriggerEvent kind, Collider& self, Collider& other);
  void dropPairsOf(const Collider& c);

  // Filters shared by queries: solid, in the world, on the layer mask.
  static bool solidOnLayer(const btCollisionObject* o, unsigned layerMask);
};

// Whether two colliders' shapes overlap (touching is not overlapping), `a` standing at `aPose`.
bool shapesOverlap(PhysicsWorld::Impl& w, ColliderBody& a, const ShapePose& aPose, ColliderBody& b);
inline bool shapesOverlap(PhysicsWorld::Impl& w, ColliderBody& a, ColliderBody& b) {
  return shapesOverlap(w, a, a.pose, b);
}

// Collider of a query-world object (null for other objects).
inline ColliderBody* bodyOfObject(const btCollisionObject* o) {
  return static_cast<ColliderBody*>(o->getUserPointer());
}

}  // namespace engine
