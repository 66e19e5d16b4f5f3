/*
 * Swaps the whole unit for the broken one between beginPlacement and endPlacement, and asks for
 * the turn back 1.2 s later.
 */
#include "game/interaction/BreakAC.h"

#include "engine/core/Engine.h"

void BreakAC::onCollection() {
  if (!holds(DependencyObjectId) || placed) return;
  beginPlacement();
  setShown(AC, false);
  setShown(BrokenAC, true);
  // Static, so one broken unit sets it for every BreakAC until resetStatics clears it.
  isVandalize = true;
  invoke("RotateObject", 1.2f);
  endPlacement();
}

void BreakAC::describe(engine::TypeBuilder<BreakAC>& t) {
  describeSpot(t, "pinPlaced");
  t.field("AC", &BreakAC::AC)
      .field("BrokenAC", &BreakAC::BrokenAC)
      .field("ACBrokenSound", &BreakAC::ACBrokenSound)
      .field("vandalizeEffect", &BreakAC::vandalizeEffect)
      .op("onCollection", &BreakAC::onCollection)
      .op("RotateObject", &BreakAC::RotateObject)
      .op("levelWinSituation", &BreakAC::levelWinSituation)
      .op("onBlanketThrown", &BreakAC::onBlanketThrown);
}
