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
  if (!other.gameObject().compareTag("pinObject")) return;
  pinObjectPosition = other.gameObject().transform().position();
  if (HudObject) HudObject->ShowInteractionBtn();
}

void DetectPinObject::onTriggerExit(engine::Collider& other) {
  if (!other.gameObject().compareTag("pinObject")) return;
  if (HudObject) HudObject->HideInteractionBtn();
}

void DetectPinObject::describe(engine::TypeBuilder<DetectPinObject>& t) {
  t.field("HudObject", &DetectPinObject::HudObject)
      .field("pinObject", &DetectPinObject::pinObject)
      .field("pinObjectPosition", &DetectPinObject::pinObjectPosition)
      .op("PlacePinObject", &DetectPinObject::PlacePinObject);
}
