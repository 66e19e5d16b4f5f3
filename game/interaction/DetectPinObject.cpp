/*
 * Counts the pins inside the volume and uses that count to decide whether the child's camera
 * entering brings up the button. Enter, exit and disable all change the button through
 * offerButton, which does nothing when start found no trial HUD.
 */
#include "game/interaction/DetectPinObject.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/core/Constant.h"
#include "game/ui/hud/TestHud.h"

void DetectPinObject::start() {
  engine::SceneObject* hud = engine().findWithTag(Constant::TAG::HUD);
  HudObject = hud ? hud->getComponent<TestHud>() : nullptr;
}

void DetectPinObject::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag(Constant::TAG::PLAYER_CAM)) {
    // An empty volume offers nothing; the button waits for a pin.
    if (pinsInside_ > 0) offerButton(true);
    return;
  }
  if (!other.gameObject().compareTag("pinObject")) return;
  ++pinsInside_;
  pinObjectPosition = other.gameObject().transform().position();
  offerButton(true);
}

void DetectPinObject::onTriggerExit(engine::Collider& other) {
  if (other.gameObject().compareTag(Constant::TAG::PLAYER_CAM)) {
    offerButton(false);
    return;
  }
  if (!other.gameObject().compareTag("pinObject")) return;
  // Keeps the count from going below zero, for example if an exit arrives after onDisable has
  // reset it.
  if (pinsInside_ > 0) --pinsInside_;
  offerButton(false);
}

// Switched off (the pin placed, the level over), the volume takes its button with it.
void DetectPinObject::onDisable() {
  // The button is hidden only if a pin was inside, and the count returns to 0 so that a volume
  // switched on again starts empty.
  if (pinsInside_ > 0) offerButton(false);
  pinsInside_ = 0;
}

void DetectPinObject::offerButton(bool shown) {
  if (!HudObject) return;
  if (shown) HudObject->ShowInteractionBtn();
  else HudObject->HideInteractionBtn();
}

void DetectPinObject::describe(engine::TypeBuilder<DetectPinObject>& t) {
  t.field("HudObject", &DetectPinObject::HudObject)
      .field("pinObject", &DetectPinObject::pinObject)
      .field("pinObjectPosition", &DetectPinObject::pinObjectPosition)
      .op("PlacePinObject", &DetectPinObject::PlacePinObject);
}
