// The physics module: colliders, trigger volumes, ray casts, overlap queries, rigid bodies and the
// character mover, on Bullet (kept inside the module's .cpp files).
//
// Each physics step: colliders follow their transforms, rigid bodies move and write their poses
// back, then trigger pairs are found and notified (onTriggerExit, then onTriggerEnter, then
// onTriggerStay) to the components of both colliders' own objects, the object of the collider that
// joined the world first being told first. A pair counts only when one side is a trigger and one
// side moves: its object or a parent carries a CharacterMover, a Rigidbody or a mover mark
// (markMover, used by nav agents), or the collider is kinematic. Colliders of one object, or of an
// object and its parents, never pair. A collider switched on inside a trigger enters at the next
// step; one switched off (or its object deactivated or destroyed) leaves without an exit.
//
// Queries see colliders as of the last physics step or the first query of the frame, whichever
// is later (call syncTransforms() after moving things to see them at once).
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

inline constexpr unsigned allLayers = ~0u;
// Rays pass colliders whose object is on this layer unless a query's mask asks for it.
inline constexpr int ignoreRaycastLayer = 2;
inline constexpr unsigned defaultRaycastLayers = allLayers & ~(1u << ignoreRaycastLayer);
inline constexpr float gravityY = -9.81f;

struct RaycastHit {
  Collider* collider = nullptr;
  SceneObject* object = nullptr;  // the collider's own object
  Vec3 point{};
  Vec3 normal{};
  float distance = 0;
};

class PhysicsWorld : public EngineSystem {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;

  // ---- Queries (triggers and switched-off colliders are never seen) ---------------------------
  // The closest solid hit along the ray, ignoring a collider that contains the origin.
  std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction,
                                    float maxDistance = std::numeric_limits<float>::infinity(),
                                    unsigned layerMask = defaultRaycastLayers);
  // Every solid hit along the ray, nearest first (one per collider).
  std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction,
                                     float maxDistance = std::numeric_limits<float>::infinity(),
                                     unsigned layerMask = defaultRaycastLayers);
  std::vector<Collider*> overlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = {},
                                    unsigned layerMask = allLayers);
  std::vector<Collider*> overlapSphere(Vec3 center, float radius, unsigned layerMask = allLayers);
  // Brings every collider to its transform's current pose now.
  void syncTransforms();

  // ---- Movers ---------------------------------------------------------------------------------
  // Marks an object (and so its children) as moving for the trigger rule (nav agents do).
  void markMover(SceneObject& object, bool moving);
  bool isMovingBody(const SceneObject& object) const;

  void physicsStep(float step) override;
  void sceneUnloaded() override;

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  friend class Collider;
  friend class Rigidbody;
  friend class CharacterMover;
  void add(Collider& c);
  void remove(Collider& c);
  void rebuild(Collider& c);
  void add(Rigidbody& b);
  void remove(Rigidbody& b);
  void moverChanged();

  std::unique_ptr<Impl> impl_;
};

// The engine's physics world, installed on first use.
PhysicsWorld& physics(Engine& engine);
// Shorthand for physics(engine).markMover(object, moving).
void markMover(SceneObject& object, bool moving);

void registerPhysicsTypes(TypeRegistry& registry);
void installPhysics(Engine& engine);

}  // namespace engine
