/*
 * Pours the oil in the order the base class lays down: beginPlacement() marks the spot as used,
 * the oil is shown, and endPlacement() moves the hint on.
 */
#include "game/interaction/OilSpilt.h"

#include "engine/core/Engine.h"

void OilSpilt::onCollection() {
  // -1 needs nothing; the placed flag still keeps the oil from being poured twice.
  if (placed || !(holds(DependencyObjectId) || DependencyObjectId == -1)) return;
  beginPlacement();
  setShown(pin, true);
  // Shared by all these spots and kept until resetStatics() clears it.
  isVandalize = true;
  endPlacement();
}

void OilSpilt::describe(engine::TypeBuilder<OilSpilt>& t) {
  describeSpot(t, "pinPlaced");
  t.field("pin", &OilSpilt::pin)
      .field("spraySound", &OilSpilt::spraySound)
      .field("vandalizeEffect", &OilSpilt::vandalizeEffect)
      .op("onCollection", &OilSpilt::onCollection)
      .op("levelWinSituation", &OilSpilt::levelWinSituation)
      .op("onBlanketThrown", &OilSpilt::onBlanketThrown);
}
