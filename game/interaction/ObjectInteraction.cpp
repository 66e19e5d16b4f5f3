/*
 * Counts an object once when the child's body first touches its volume. The total is shared by all
 * these objects, while the guard flag belongs to each one.
 */
#include "game/interaction/ObjectInteraction.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/core/Constant.h"

void ObjectInteraction::describe(engine::TypeBuilder<ObjectInteraction>& t) { t.field("marker", &ObjectInteraction::marker); }

void ObjectInteraction::onTriggerEnter(engine::Collider& other) {
  if (counted_ || !other.gameObject().compareTag(Constant::TAG::PLAYER)) return;
  // Set before anything else, so a second entry stops at the test above.
  counted_ = true;
  ++Constant::objectsCounter;
  engine().log().write("Count " + std::to_string(Constant::objectsCounter));
  if (marker) marker->setActive(false);
  if (auto* sound = gameObject().getComponent<engine::AudioSource>()) sound->play();
}
