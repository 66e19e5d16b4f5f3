/*
 * Shows a button while the camera body is in the trigger volume, and toggles the lights and the
 * panel's tilt when lightOnOff is called.
 */
#include "game/interaction/LightInteraction.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/core/Constant.h"

void LightInteraction::describe(engine::TypeBuilder<LightInteraction>& t) {
  t.base<Collectable>()
      .field("lights", &LightInteraction::lights)
      .required()
      .field("panel", &LightInteraction::panel)
      .field("interactionBtn", &LightInteraction::interactionBtn)
      .required()
      .field("isOn", &LightInteraction::isOn)
      .op("lightOnOff", &LightInteraction::lightOnOff);
}

void LightInteraction::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag(Constant::TAG::PLAYER_CAM) && interactionBtn) interactionBtn->setActive(true);
}

void LightInteraction::onTriggerExit(engine::Collider& other) {
  if (other.gameObject().compareTag(Constant::TAG::PLAYER_CAM) && interactionBtn) interactionBtn->setActive(false);
}

void LightInteraction::onCollection() {
  if (interactionBtn) interactionBtn->setActive(false);
}

// The flag flips first and the rest follows it: from the default true, the first call gives false,
// lights off and the panel turned to 30 degrees. Nothing applies isOn before that, so its initial
// value must match the scene.
void LightInteraction::lightOnOff() {
  isOn = !isOn;
  if (lights) lights->setActive(isOn);
  if (panel) engine::tweens(engine()).rotate(*panel, isOn ? engine::Vec3{-38, 0, 0} : engine::Vec3{30, 0, 0}, 1, engine::Space::Local);
}
