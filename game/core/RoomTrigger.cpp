/*
 * Turns an adult's entry and exit into calls on the camera controller, with `id` telling it which
 * camera is meant.
 */
#include "game/core/RoomTrigger.h"

#include "engine/physics/Collider.h"
#include "game/core/Constant.h"
#include "game/enemy/EnemyCam.h"

void RoomTrigger::describe(engine::TypeBuilder<RoomTrigger>& t) {
  t.field("id", &RoomTrigger::id).field("enemyCamController", &RoomTrigger::enemyCamController);
}

void RoomTrigger::onTriggerEnter(engine::Collider& other) {
  // The tag test ignores every other collider; without a controller the adult's entry has no
  // effect.
  if (other.gameObject().compareTag(Constant::TAG::ENEMY) && enemyCamController)
    enemyCamController->enaableEnemyCam(id);
}

void RoomTrigger::onTriggerExit(engine::Collider& other) {
  if (other.gameObject().compareTag(Constant::TAG::ENEMY) && enemyCamController)
    enemyCamController->disableEnemyCam(id);
}
