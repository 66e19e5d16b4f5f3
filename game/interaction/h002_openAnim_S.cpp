/*
 * Moves a piece toward its open or shut pose while animOn is set. start() records the shut pose,
 * so the piece must be shut when it runs; sandAnimOpen flips the goal and sandAnimOn starts the
 * easing. update() works out the goal afresh each frame, so a flip in mid-motion simply turns the
 * piece back.
 */
#include "game/interaction/h002_openAnim_S.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"

void h002_openAnim_S::describe(engine::TypeBuilder<h002_openAnim_S>& t) {
  t.field("Type", &h002_openAnim_S::Type)
      .field("Direction", &h002_openAnim_S::Direction)
      .field("open", &h002_openAnim_S::open)
      .field("animOn", &h002_openAnim_S::animOn)
      .field("drawerRange", &h002_openAnim_S::drawerRange)
      .field("doorRange", &h002_openAnim_S::doorRange)
      .op("sandAnimOpen", &h002_openAnim_S::sandAnimOpen);
}

void h002_openAnim_S::start() {
  firstPosition = transform().localPosition();
  firstRotation = transform().localRotation();
}

void h002_openAnim_S::update() {
  if (!animOn) return;
  // A fraction of the way left, not a fixed step: a frame of 0.02 s covers 4 % of it, so the
  // motion slows near the goal.
  const float t = 2 * time().deltaTime;
  engine::Transform& tr = transform();
  if (Type == enumType::Door) {
    // The open pose keeps the first rotation's quaternion x and z components as its Euler x and z.
    const float fx = firstRotation.x, fy = firstRotation.y, fz = firstRotation.z;
    engine::Quat target = firstRotation;
    if (open) {
      if (Direction == enumDir::Left) target = engine::Quat::euler(fx, doorRange, fz);
      else if (Direction == enumDir::Right) target = engine::Quat::euler(fx, -doorRange, fz);
      else target = engine::Quat::euler(fx, fy, doorRange);
    }
    tr.setLocalRotation(engine::Quat::slerp(tr.localRotation(), target, t));
  } else if (Type == enumType::Drawer) {
    // Starts from the current position so that opening changes the sliding axis alone.
    engine::Vec3 target = tr.localPosition();
    if (!open) {
      target = firstPosition;
    } else {
      auto* box = getComponent<engine::BoxCollider>();
      engine::Vec3 s = box ? box->size : engine::Vec3{};
      // The travel comes from the box: a depth of 0.6 with drawerRange 1.2 gives 0.5, so a larger
      // range opens less.
      if (Direction == enumDir::Left) target.z = firstPosition.z + s.z / drawerRange;
      else if (Direction == enumDir::Right) target.z = firstPosition.z - s.z / drawerRange;
      else target.x = firstPosition.x + s.x / drawerRange;
    }
    tr.setLocalPosition(engine::Vec3::lerp(tr.localPosition(), target, t));
  } else {
    animOn = false;
  }
}
