/*
 * One press does the mixing at once and leaves two later steps to named timers, RotateObject at 1
 * s and DisableBottle at 3 s. Both names are registered as ops in describe, so a renamed method
 * needs its string changed in both places. The mixed flag is only set here, never cleared.
 */
#include "game/interaction/BottleMixing.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

void BottleMixing::start() {
  player = engine().findWithTag(Constant::TAG::PLAYER_CAM);
  playerCam = player;
}

// Replaces the base onCollection without calling it. Each scene reference is checked on its own,
// so a missing one skips its step and the rest still runs.
void BottleMixing::onCollection() {
  if (anim)
    if (auto* machine = anim->getComponent<engine::Animator>()) machine->setEnabled(true);
  if (bottle)
    // The drip belongs to the player's props; found by its type name so this object does not
    // depend on it being built yet.
    for (engine::Component* c : bottle->getComponents<engine::Component>())
      if (c->typeName() == "DropScript") c->setEnabled(true);
  mixed = true;
  if (enemyEnabledCollider) enemyEnabledCollider->setActive(true);
  if (escapeText) escapeText->setActive(true);
  invoke("RotateObject", 1);
  invoke("DisableBottle", 3);
}

void BottleMixing::RotateObject() {
  if (!playerCam || !player) return;
  engine::Vec3 direction = player->transform().position() - playerCam->transform().position();
  // start gives both references the same object, so with those values the direction is (0, 0, 0)
  // and its length 0 is under 1e-5. The identity rotation is then used, because a zero vector
  // gives lookRotation no direction.
  engine::Quat facing = direction.length() < 1e-5f ? engine::Quat::identity() : engine::Quat::lookRotation(direction);
  engine::tweens(engine()).rotate(*playerCam, facing, 1);
}

void BottleMixing::DisableBottle() {
  if (leftBottle) leftBottle->setActive(false);
  if (escapeText) escapeText->setActive(false);
}

void BottleMixing::describe(engine::TypeBuilder<BottleMixing>& t) {
  t.base<Interactable>()
      .field("anim", &BottleMixing::anim)
      .field("bottle", &BottleMixing::bottle)
      .field("leftBottle", &BottleMixing::leftBottle)
      .field("mixed", &BottleMixing::mixed)
      .field("enemyEnabledCollider", &BottleMixing::enemyEnabledCollider)
      .field("escapeText", &BottleMixing::escapeText)
      .op("onCollection", &BottleMixing::onCollection)
      .op("RotateObject", &BottleMixing::RotateObject)
      .op("DisableBottle", &BottleMixing::DisableBottle);
}
