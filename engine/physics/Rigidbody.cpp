/*
 * Passes velocities and forces from game code to the Bullet body behind a component. While there
 * is no body, velocities are kept in the pending fields and read back from there, whereas forces
 * are dropped. Enabling adds the component to the physics world; disabling or destroying it
 * removes it if it is still in one.
 */
#include "engine/physics/PhysicsImpl.h"

namespace engine {

Rigidbody::~Rigidbody() {
  if (world_) world_->remove(*this);
}

void Rigidbody::onEnable() { physics(engine()).add(*this); }

void Rigidbody::onDisable() {
  if (world_) world_->remove(*this);
}

Vec3 Rigidbody::velocity() const { return body_ ? fromBt(body_->body->getLinearVelocity()) : pendingVelocity_; }

void Rigidbody::setVelocity(Vec3 v) {
  if (!body_) {
    pendingVelocity_ = v;
    return;
  }
  body_->body->setLinearVelocity(toBt(v));
  // Bullet does not move a sleeping body, so a new velocity has to wake it.
  body_->body->activate(true);
}

Vec3 Rigidbody::angularVelocity() const {
  return body_ ? fromBt(body_->body->getAngularVelocity()) : pendingAngular_;
}

void Rigidbody::setAngularVelocity(Vec3 w) {
  if (!body_) {
    pendingAngular_ = w;
    return;
  }
  body_->body->setAngularVelocity(toBt(w));
  body_->body->activate(true);
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) { addForceAtPosition(force, transform().position(), mode); }

void Rigidbody::addForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
  if (!body_ || isKinematic) return;
  world_->impl().refreshBody(*body_);
  btRigidBody& b = *body_->body;
  btVector3 f = toBt(force);
  // Bullet takes the point of application relative to the body's origin, not in world space.
  btVector3 arm = toBt(position) - b.getWorldTransform().getOrigin();
  float m = std::fmax(mass, 1e-4f);
  switch (mode) {
    case ForceMode::Force: b.applyForce(f, arm); break;
    // Bullet divides by mass, so multiplying first cancels it: an acceleration of 3 on a mass of 2
    // is a force of 6.
    case ForceMode::Acceleration: b.applyForce(f * m, arm); break;
    case ForceMode::Impulse: b.applyImpulse(f, arm); break;
    case ForceMode::VelocityChange: b.applyImpulse(f * m, arm); break;
  }
  b.activate(true);
}

void Rigidbody::addExplosionForce(float force, Vec3 position, float radius, float upwardsModifier, ForceMode mode) {
  if (!body_ || isKinematic) return;
  Vec3 blast = position - Vec3(0, upwardsModifier, 0);
  Vec3 at = transform().position();
  Vec3 away = at - blast;
  float distance = away.length();
  if (radius > 0 && distance > radius) return;
  // A force of 100 with radius 10 pushes with 60 at distance 4. A radius of zero or less means
  // full force at any distance.
  float falloff = radius > 0 ? 1 - distance / radius : 1;
  // At the blast point itself there is no direction to normalise, so the push goes up.
  Vec3 direction = distance > 1e-5f ? away / distance : Vec3::up();
  addForceAtPosition(direction * (force * falloff), at, mode);
}

void Rigidbody::describe(TypeBuilder<Rigidbody>& t) {
  t.field("mass", &Rigidbody::mass)
      .field("useGravity", &Rigidbody::useGravity)
      .field("isKinematic", &Rigidbody::isKinematic)
      .field("freezeRotation", &Rigidbody::freezeRotation)
      .field("drag", &Rigidbody::drag)
      .field("angularDrag", &Rigidbody::angularDrag);
}

}  // namespace engine
