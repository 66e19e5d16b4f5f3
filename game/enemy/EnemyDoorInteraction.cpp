/*
 * Opens a doorway when a walker enters its trigger and shuts it when one leaves. The trigger
 * handlers call OpenDoor and CloseDoor, which start one-second tweens on the pivots, flip the
 * isOpen held by the shared DoorManual and then refresh the child's button. The door's collider
 * goes off before opening, and a tween callback turns it back on after a swing door closes. Fridge
 * doors return early and touch neither isOpen nor the collider.
 */
#include "game/enemy/EnemyDoorInteraction.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/core/Constant.h"
#include "game/interaction/DoorManual.h"
#include "game/ui/hud/HUD.h"

using engine::Space;

namespace {
// The child standing at the door keeps a button that matches the door: an open button on a door
// an adult just opened would shut it on the adult.
void refreshButtons(DoorManual& door) {
  // The HUD is left alone unless this very door is its current one, so an adult elsewhere can't
  // change the button shown for another door.
  HUD* hud = door.mHud.get();
  if (!hud || !(hud->currentDoor == &door)) return;
  if (door.isOpen) hud->showDoorCloseButton(&door);
  else hud->showDoorOpenButton(&door);
}

bool isWalker(const engine::Collider& c) {
  return c.gameObject().compareTag(Constant::TAG::ENEMY) || c.gameObject().compareTag(Constant::TAG::NPC);
}
}  // namespace

void EnemyDoorInteraction::describe(engine::TypeBuilder<EnemyDoorInteraction>& t) {
  t.field("doorObj", &EnemyDoorInteraction::doorObj)
      .field("doorPivot", &EnemyDoorInteraction::doorPivot)
      .field("doorPivot2", &EnemyDoorInteraction::doorPivot2)
      .field("isSlider", &EnemyDoorInteraction::isSlider)
      .field("isFridge", &EnemyDoorInteraction::isFridge)
      .op("OpenDoor", &EnemyDoorInteraction::OpenDoor)
      .op("CloseDoor", &EnemyDoorInteraction::CloseDoor)
      .op("TempClose", &EnemyDoorInteraction::TempClose)
      .op("enableDoorCollider", &EnemyDoorInteraction::enableDoorCollider);
}

void EnemyDoorInteraction::OpenDoor() {
  engine::Tweens& tw = engine::tweens(engine());
  // The fridge branch comes before the doorObj test because it works without a DoorManual.
  if (isFridge) {
    if (doorPivot) tw.rotate(*doorPivot, engine::Vec3{0, 0, -90}, kSwingSeconds, Space::Local);
    return;
  }
  // Without its door logic the doorway has no state to share: it does nothing.
  if (!doorObj || doorObj->isOpen) return;
  // As the child's opening: the open leaf blocks nobody until it is shut again.
  if (doorObj->doorCollider) doorObj->doorCollider->setEnabled(false);
  if (isSlider) {
    if (doorPivot2) tw.move(*doorPivot2, {-kSlideOffset, 0, 0}, kSwingSeconds, Space::Local);
    if (doorPivot) tw.move(*doorPivot, {kSlideOffset, 0, 0}, kSwingSeconds, Space::Local);
  } else {
    if (doorPivot) tw.rotate(*doorPivot, engine::Vec3{0, 0, 90}, kSwingSeconds, Space::Local);
    if (doorPivot2) tw.rotate(*doorPivot2, engine::Vec3{0, 0, -90}, kSwingSeconds, Space::Local);
  }
  // Set as the tween starts, not when it ends: onTriggerStay reads it and would otherwise start
  // the opening again, and refreshButtons below picks the button from it.
  doorObj->isOpen = true;
  refreshButtons(*doorObj);
}

void EnemyDoorInteraction::CloseDoor() {
  engine::Tweens& tw = engine::tweens(engine());
  if (isFridge) {
    if (doorPivot) tw.rotate(*doorPivot, engine::Vec3{0, 0, 0}, kSwingSeconds, Space::Local);
    return;
  }
  if (!doorObj || !doorObj->isOpen) return;
  if (isSlider) {
    if (doorPivot2) tw.move(*doorPivot2, {0, 0, 0}, kSwingSeconds, Space::Local);
    if (doorPivot) tw.move(*doorPivot, {0, 0, 0}, kSwingSeconds, Space::Local);
  } else {
    // The name must match the op registered in describe. The collider stays off while the leaf
    // turns and returns when this tween completes.
    if (doorPivot)
      tw.rotate(*doorPivot, engine::Vec3{0, 0, 0}, kSwingSeconds, Space::Local).onComplete("enableDoorCollider");
    if (doorPivot2) tw.rotate(*doorPivot2, engine::Vec3{0, 0, 0}, kSwingSeconds, Space::Local);
  }
  doorObj->isOpen = false;
  refreshButtons(*doorObj);
}

void EnemyDoorInteraction::TempClose() {
  engine::Tweens& tw = engine::tweens(engine());
  if (doorPivot2) tw.move(*doorPivot2, {0, 0, 0}, kSwingSeconds, Space::Local);
  if (doorPivot) tw.move(*doorPivot, {0, 0, 0}, kSwingSeconds, Space::Local);
}

void EnemyDoorInteraction::enableDoorCollider() {
  if (doorObj && doorObj->doorCollider) doorObj->doorCollider->setEnabled(true);
}

void EnemyDoorInteraction::onTriggerEnter(engine::Collider& other) {
  if (isWalker(other)) OpenDoor();
}

void EnemyDoorInteraction::onTriggerStay(engine::Collider& other) {
  // A fridge is left out because, having no open state, it would start a new tween on each stay
  // call.
  if (!isFridge && doorObj && !doorObj->isOpen && isWalker(other)) OpenDoor();
}

void EnemyDoorInteraction::onTriggerExit(engine::Collider& other) {
  if (isWalker(other)) CloseDoor();
}
