/*
 * Runs the normal collection first, then enables the cage's collider; a crowbar with none assigned
 * is still collected.
 */
#include "game/interaction/CollectCrowbar.h"

#include "engine/physics/Collider.h"

void CollectCrowbar::describe(engine::TypeBuilder<CollectCrowbar>& t) {
  t.base<Interactable>()
      .field("cageCollider", &CollectCrowbar::cageCollider)
      .op("onCollection", &CollectCrowbar::onCollection);
}

void CollectCrowbar::onCollection() {
  Interactable::onCollection();
  if (cageCollider) cageCollider->setEnabled(true);
}
