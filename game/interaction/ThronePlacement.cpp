/*
 * Turns the child to the spot on entry and brings out the pin on use, between the shared first and
 * last placement steps.
 */
#include "game/interaction/ThronePlacement.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"

void ThronePlacement::onTriggerEnter(engine::Collider& other) {
  if (playerEntered(other)) freezeAndTurnTowards(transform().position());
}

void ThronePlacement::onCollection() {
  if (!holds(DependencyObjectId) || placed) return;
  beginPlacement();
  setShown(pin, true);
  isVandalize = true;
  // This only queues the turn; endPlacement runs at once, 1.2 s before it.
  invoke("RotateObject", 1.2f);  // the usable object's own snap of the view
  endPlacement();
}

void ThronePlacement::describe(engine::TypeBuilder<ThronePlacement>& t) {
  describeSpot(t, "pinPlaced");
  t.field("pin", &ThronePlacement::pin).op("onCollection", &ThronePlacement::onCollection);
}
