#include "game/interaction/DoorLiver.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/core/Constant.h"

void DoorLiver::describe(engine::TypeBuilder<DoorLiver>& t) {
  t.base<Collectable>()
      .field("secretDoor", &DoorLiver::secretDoor)
      .required()
      .field("panel", &DoorLiver::panel)
      .required()
      .field("interactionBtn", &DoorLiver::interactionBtn)
      .op("openDoor", &DoorLiver::openDoor);
}

void DoorLiver::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag(Constant::TAG::PLAYER_CAM) && interactionBtn) interactionBtn->setActive(true);
}

void DoorLiver::onTriggerExit(engine::Collider& other) {
  if (other.gameObject().compareTag(Constant::TAG::PLAYER_CAM) && interactionBtn) interactionBtn->setActive(false);
}

void DoorLiver::onCollection() {
  if (interactionBtn) interactionBtn->setActive(false);
  if (panel) engine::tweens(engine()).rotate(*panel, engine::Vec3{-38, 0, 0}, 1, engine::Space::Local);
  invoke("openDoor", 1);
}

void DoorLiver::openDoor() {
  if (secretDoor) engine::tweens(engine()).rotate(*secretDoor, engine::Vec3{0, 90, 0}, 1, engine::Space::Local);
}
