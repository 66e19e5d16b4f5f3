/*
 * Locks whichever door it touches by setting isClosedDoor; nothing here unlocks it again.
 */
#include "game/interaction/DisableDoor.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/core/Constant.h"
#include "game/interaction/DoorManual.h"

void DisableDoor::describe(engine::TypeBuilder<DisableDoor>& t) {
  t.field("doorObject", &DisableDoor::doorObject).field("Hud", &DisableDoor::Hud);
}

void DisableDoor::start() { Hud = engine().findWithTag(Constant::TAG::HUD); }

void DisableDoor::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("KeyUnlockDoor")) return;
  // The DoorManual must be on the same object as the tagged collider, as its parents and children
  // are not searched here.
  if (auto* door = other.gameObject().getComponent<DoorManual>()) door->isClosedDoor = true;
}
