/*
 * Shows the pin between beginPlacement and endPlacement, provided the needed object is held and
 * the spot is not yet placed; otherwise onCollection does nothing.
 */
#include "game/interaction/WaterBasketTrap.h"

#include "engine/core/Engine.h"

void WaterBasketTrap::onCollection() {
  if (!holds(DependencyObjectId) || placed) return;
  beginPlacement(/*restoreWalk=*/false);
  setShown(pin, true);
  endPlacement();
}

void WaterBasketTrap::describe(engine::TypeBuilder<WaterBasketTrap>& t) {
  describeSpot(t, "pinPlaced");
  t.field("pin", &WaterBasketTrap::pin).op("onCollection", &WaterBasketTrap::onCollection);
}
