/*
 * Reveals a hidden object on use while the cover slides along its own Y axis, after switching off
 * the box volume and the button.
 */
#include "game/interaction/SecretObject.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManagerScript.h"

void SecretObject::describe(engine::TypeBuilder<SecretObject>& t) {
  t.base<Interactable>()
      .field("HiddenObject", &SecretObject::HiddenObject)
      .op("onCollection", &SecretObject::onCollection)
      .op("enableSecretObject", &SecretObject::enableSecretObject);
}

// Replaces the inherited start without calling it, so the manager is the one reference looked up
// here.
void SecretObject::start() {
  if (engine::SceneObject* o = engine().findWithTag(Constant::TAG::MANAGER))
    gameManager = o->getComponent<GameManagerScript>();
}

void SecretObject::onCollection() {
  enableSecretObject();
  // With its box volume off, this object cannot be entered again and offer the button a second
  // time.
  if (auto* volume = gameObject().getComponent<engine::BoxCollider>()) volume->setEnabled(false);
  hideUseButton();
  if (mObject) engine::tweens(engine()).moveAxis(*mObject, engine::Axis::Y, 4, 1, engine::Space::Local);
}

void SecretObject::enableSecretObject() {
  if (HiddenObject) HiddenObject->setActive(true);
}
