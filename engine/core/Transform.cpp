/*
 * Keeps a pose relative to the parent and works out world values on demand by recursing up the
 * chain of parent objects, so there is no cached world pose to refresh. World setters convert
 * their argument into the parent's space and end in the local setters, which stamp the transform.
 * version() combines those stamps along the chain.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {

Transform* Transform::parent() const {
  SceneObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

namespace {
std::uint64_t lastStamp = 0;
}  // namespace

void Transform::stamp() { version_ = ++lastStamp; }

void Transform::setLocalPosition(Vec3 p) { localPosition_ = p; stamp(); }
void Transform::setLocalRotation(Quat q) { localRotation_ = q; stamp(); }
void Transform::setLocalScale(Vec3 s) { localScale_ = s; stamp(); }

Vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->transformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

Vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? Vec3::scale(p->lossyScale(), localScale_) : localScale_;
}

Vec3 Transform::transformPoint(Vec3 local) const {
  // Scale, then rotation, then translation: with scale 2, no rotation and position (5, 0, 0), the
  // point (1, 0, 0) becomes (7, 0, 0) in the parent's space.
  Vec3 inParent = localPosition_ + localRotation_ * Vec3::scale(localScale_, local);
  const Transform* p = parent();
  return p ? p->transformPoint(inParent) : inParent;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  const Transform* p = parent();
  Vec3 inParent = p ? p->inverseTransformPoint(world) : world;
  Vec3 v = localRotation_.inverse() * (inParent - localPosition_);
  // An axis scaled to zero has no inverse; yielding 0 there keeps infinities and NaN out of the
  // pose.
  auto safeDiv = [](float a, float s) { return s == 0.0f ? 0.0f : a / s; };
  return {safeDiv(v.x, localScale_.x), safeDiv(v.y, localScale_.y), safeDiv(v.z, localScale_.z)};
}

void Transform::setPosition(Vec3 p) {
  const Transform* parentT = parent();
  setLocalPosition(parentT ? parentT->inverseTransformPoint(p) : p);
}

void Transform::setRotation(Quat q) {
  const Transform* parentT = parent();
  setLocalRotation(parentT ? parentT->rotation().inverse() * q : q);
}

void Transform::setPositionAndRotation(Vec3 p, Quat q) {
  setPosition(p);
  setRotation(q);
}

void Transform::rotate(Vec3 eulerDegrees) { setLocalRotation(localRotation_ * Quat::euler(eulerDegrees)); }

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
  Quat q = Quat::angleAxis(degrees, axis);
  // Half a turn about an axis through the origin and square to x takes (2, 0, 0) to (-2, 0, 0);
  // the rotation then turns by the same q.
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
  Vec3 dir = target - position();
  // A target at the object's own position gives no direction, so the rotation stays as it is.
  if (dir.sqrLength() > mathf::epsilon) setRotation(Quat::lookRotation(dir, worldUp));
}

// Stamps only grow, and a change of parent stamps the object: the newest stamp along the chain
// is new after any change that moves the object.
std::uint64_t Transform::version() const {
  std::uint64_t v = version_;
  for (const SceneObject* o = owner_->parent(); o; o = o->parent()) v = std::max(v, o->transform().version_);
  return v;
}

}  // namespace engine
