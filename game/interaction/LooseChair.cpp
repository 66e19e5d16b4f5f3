/*
 * Swaps in the loosened chair, records the deed in a static flag and turns the view back shortly
 * afterwards.
 */
#include "game/interaction/LooseChair.h"

#include "engine/core/Engine.h"

void LooseChair::onCollection() {
  if (!holds(DependencyObjectId) || placed) return;
  beginPlacement();
  setShown(ChairLoosen, true);
  isVandalize = true;
  // The call is made by name 1.2 seconds later, so endPlacement runs before the view turns.
  invoke("RotateObject", 1.2f);
  endPlacement();
}

void LooseChair::describe(engine::TypeBuilder<LooseChair>& t) {
  describeSpot(t, "pinPlaced");
  t.field("ChairLoosen", &LooseChair::ChairLoosen)
      .field("ACBrokenSound", &LooseChair::ACBrokenSound)
      .field("vandalizeEffect", &LooseChair::vandalizeEffect)
      .op("onCollection", &LooseChair::onCollection)
      .op("RotateObject", &LooseChair::RotateObject)
      .op("levelWinSituation", &LooseChair::levelWinSituation)
      .op("onBlanketThrown", &LooseChair::onBlanketThrown);
}
