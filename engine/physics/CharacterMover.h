// The capsule a walking character moves with: move() slides along solid colliders, climbs steps up
// to stepOffset, refuses slopes steeper than slopeLimit and never passes through walls however far
// it is asked to go in one call. The capsule is itself a collider: rays strike it and trigger
// volumes see it come and go. Writing the transform teleports it.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Which sides of the capsule touched something during the last move().
enum CollisionFlags : unsigned {
  CollisionNone = 0,
  CollisionSides = 1,
  CollisionAbove = 2,
  CollisionBelow = 4,
};

class CharacterMover : public Collider {
 public:
  Vec3 center{0, 1, 0};
  float radius = 0.5f;
  float height = 2;         // end to end, caps included
  float stepOffset = 0.3f;  // highest ledge walked onto without jumping
  float slopeLimit = 45;    // degrees; steeper ground acts as a wall
  float skinWidth = 0.02f;  // gap kept to surfaces so that sliding never starts inside them

  // Moves by `displacement` (world space, metres) and returns what was touched.
  unsigned move(Vec3 displacement);
  bool isGrounded() const { return grounded_; }
  unsigned collisionFlags() const { return flags_; }
  // The velocity of the last move (distance actually travelled per scaled second).
  Vec3 velocity() const { return velocity_; }

  void setRadius(float r) { radius = r; shapeChanged(); }
  void setHeight(float h) { height = h; shapeChanged(); }
  void setCenter(Vec3 c) { center = c; shapeChanged(); }
  ShapeDesc shape() const override;
  static void describe(TypeBuilder<CharacterMover>& t);

 private:
  bool grounded_ = false;
  unsigned flags_ = CollisionNone;
  Vec3 velocity_{};
};

}  // namespace engine
