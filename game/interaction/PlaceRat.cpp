/*
 * Lets the rat out between the base class's beginPlacement() and endPlacement(), then turns the
 * view back by a delayed call. The item is always required here.
 */
#include "game/interaction/PlaceRat.h"

#include "engine/core/Engine.h"

void PlaceRat::onCollection() {
  if (!holds(DependencyObjectId) || placed) return;
  beginPlacement();
  setShown(Rat, true);
  isVandalize = true;
  // The turn back starts 1.2 s after placing.
  invoke("RotateObject", 1.2f);
  endPlacement();
}

void PlaceRat::describe(engine::TypeBuilder<PlaceRat>& t) {
  describeSpot(t, "pinPlaced");
  t.field("Rat", &PlaceRat::Rat)
      .field("vandalizeEffect", &PlaceRat::vandalizeEffect)
      .op("onCollection", &PlaceRat::onCollection)
      .op("RotateObject", &PlaceRat::RotateObject)
      .op("levelWinSituation", &PlaceRat::levelWinSituation)
      .op("onBlanketThrown", &PlaceRat::onBlanketThrown);
}
