#include "game/interaction/DoorLiver.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Widgets.h"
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

// The button may be the HUD's shared use button: while the child stands at the lever, pressing
// it pulls the lever (a lever copied into the level at run time cannot be named in the button's
// scene data).
void DoorLiver::listen(bool on) {
  auto* button = interactionBtn ? interactionBtn->getComponent<engine::Button>() : nullptr;
  if (!button) return;
  if (on)
    button->listeners().add(this, &DoorLiver::onCollection);
  else
    button->listeners().remove(this, &DoorLiver::onCollection);
}

void DoorLiver::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::PLAYER_CAM) || !interactionBtn) return;
  // A shared button's panel may have been put away by the object used before.
  if (interactionBtn->parent()) interactionBtn->parent()->setActive(true);
  interactionBtn->setActive(true);
  listen(true);
}

void DoorLiver::onTriggerExit(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::PLAYER_CAM) || !interactionBtn) return;
  interactionBtn->setActive(false);
  listen(false);
}

void DoorLiver::onCollection() {
  listen(false);
  if (interactionBtn) interactionBtn->setActive(false);
  if (panel) engine::tweens(engine()).rotate(*panel, engine::Vec3{-38, 0, 0}, 1, engine::Space::Local);
  invoke("openDoor", 1);
}

void DoorLiver::openDoor() {
  if (secretDoor) engine::tweens(engine()).rotate(*secretDoor, engine::Vec3{0, 90, 0}, 1, engine::Space::Local);
}
