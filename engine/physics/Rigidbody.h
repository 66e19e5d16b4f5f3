// A rigid body: the solid box, sphere and capsule colliders on its own object move as one under
// gravity, forces and collisions, and the physics step writes the resulting pose back to the
// transform (colliders on child objects just follow it). Writing the transform teleports it.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class PhysicsWorld;
struct BodyState;  // the backend's side, owned by the world

enum class ForceMode {
  Force,           // mass * acceleration, applied over the step
  Impulse,         // an instant change of momentum
  VelocityChange,  // an instant change of velocity, ignoring mass
  Acceleration,    // over the step, ignoring mass
};

class Rigidbody : public Component {
 public:
  float mass = 1;
  bool useGravity = true;
  // Moved by code only: collisions and forces leave it alone, but it pushes other bodies.
  bool isKinematic = false;
  bool freezeRotation = false;
  float drag = 0;
  float angularDrag = 0.05f;

  ~Rigidbody() override;
  void onEnable() override;
  void onDisable() override;

  Vec3 velocity() const;
  void setVelocity(Vec3 v);
  Vec3 angularVelocity() const;  // radians per second
  void setAngularVelocity(Vec3 w);
  void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
  // A push away from `position`, falling off linearly to nothing at `radius`; `upwardsModifier`
  // moves the blast point that far down, so bodies also lift.
  void addExplosionForce(float force, Vec3 position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  static void describe(TypeBuilder<Rigidbody>& t);

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  BodyState* body_ = nullptr;
  Vec3 pendingVelocity_{};  // kept while the body is out of the world
  Vec3 pendingAngular_{};
};

}  // namespace engine
