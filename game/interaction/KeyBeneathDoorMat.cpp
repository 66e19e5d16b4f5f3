/*
 * Slides a mat aside and reveals the key beneath it when the use button is pressed.
 */
#include "game/interaction/KeyBeneathDoorMat.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManagerScript.h"

void KeyBeneathDoorMat::describe(engine::TypeBuilder<KeyBeneathDoorMat>& t) {
  t.base<Interactable>()
      .field("key", &KeyBeneathDoorMat::key)
      .op("onCollection", &KeyBeneathDoorMat::onCollection)
      .op("EnableKeyObject", &KeyBeneathDoorMat::EnableKeyObject);
}

void KeyBeneathDoorMat::start() {
  if (engine::SceneObject* o = engine().findWithTag(Constant::TAG::MANAGER)) gameManager = o->getComponent<GameManagerScript>();
}

void KeyBeneathDoorMat::onCollection() {
  if (interactionBtn) interactionBtn->setActive(false);
  EnableKeyObject();
}

void KeyBeneathDoorMat::EnableKeyObject() {
  // The target is a local position, not an offset: the mat ends there wherever it started, and a
  // second run moves it no further. The key shows at once, while the mat is still sliding.
  if (mObject) engine::tweens(engine()).move(*mObject, engine::Vec3{1, 0, 0}, 1, engine::Space::Local);
  if (key) key->setActive(true);
}
