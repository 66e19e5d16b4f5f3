// Position, rotation and scale of a scene object, local to its parent, with world-space views.
#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& gameObject() const { return *owner_; }
  Transform* parent() const;

  // Local pose, relative to the parent.
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalPosition(Vec3 p);
  void setLocalRotation(Quat q);
  void setLocalScale(Vec3 s);
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }

  // World pose. Scale is treated per axis, without shear: enough for furniture and characters.
  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  void setPosition(Vec3 p);
  void setRotation(Quat q);
  void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
  void setPositionAndRotation(Vec3 p, Quat q);

  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 right() const { return rotation() * Vec3::right(); }
  Vec3 up() const { return rotation() * Vec3::up(); }

  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 inverseTransformDirection(Vec3 world) const { return rotation().inverse() * world; }

  void translate(Vec3 delta) { setPosition(position() + delta); }
  void rotate(Vec3 eulerDegrees);  // about the object's own axes
  void rotateAround(Vec3 point, Vec3 axis, float degrees);
  void lookAt(Vec3 target, Vec3 worldUp = Vec3::up());

  // Changes with every write to this transform or an ancestor's and with every change of parent,
  // and never comes back to an earlier value, so movers and agents notice teleports.
  std::uint64_t version() const;
  // Called by SceneObject when the object gets another parent.
  void parentChanged() { stamp(); }

 private:
  SceneObject* owner_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  std::uint64_t version_ = 0;  // stamp of the last write, from one process-wide count
  void stamp();
};

}  // namespace engine
