/*
 * DropFalling shows the drop and starts its fall; update then slides it along its own down axis,
 * frame by frame, until the timed StopFalling call clears dropCont.
 */
#include "game/player/DropScript.h"

void DropScript::describe(engine::TypeBuilder<DropScript>& t) {
  t.field("drop", &DropScript::drop)
      .required()
      .op("DropFalling", &DropScript::DropFalling)
      .op("StopFalling", &DropScript::StopFalling);
}

void DropScript::DropFalling() {
  if (drop) drop->setActive(true);
  dropCont = true;
  invoke("StopFalling", kFallSeconds);
}

void DropScript::StopFalling() { dropCont = false; }

void DropScript::update() {
  if (!dropCont || !drop) return;
  engine::Transform& t = drop->transform();
  t.translate(-t.up() * (kFallSpeed * time().deltaTime));
}
