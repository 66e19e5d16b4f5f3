/*
 * Turns the locker door about its y axis over two seconds when the player's collider enters.
 */
#include "game/interaction/LockerDoor.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/core/Constant.h"

// The lookup replaces whatever was set in the field.
void LockerDoor::start() { lockerDoor = engine().find("LockerDoor"); }

void LockerDoor::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::PLAYER) || !lockerDoor) return;
  engine::tweens(engine()).rotateAxis(*lockerDoor, engine::Axis::Y, -90, kSwingSeconds).ease(engine::Ease::Linear);
}
