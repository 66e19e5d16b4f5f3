/*
 * Handles the approach and the placing separately: entering the volume freezes and turns the
 * child, and onCollection later places the pin if it is held. The turn back follows by timer and
 * also shows what the current level needs next.
 */
#include "game/interaction/ChairWithPin.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"

void ChairWithPin::onTriggerEnter(engine::Collider& other) {
  if (playerEntered(other)) freezeAndTurnTowards(transform().position());
}

void ChairWithPin::onCollection() {
  // Without the pin, or once placed, the press changes nothing, so the flag, the timer and the
  // tutorial event are not repeated.
  if (!holds(DependencyObjectId) || placed) return;
  beginPlacement();
  setShown(pin, true);
  // Shared by all chairs with a pin, and kept until resetStatics.
  isVandalize = true;
  invoke("RotateObject", 1.2f);
  endPlacement();
  if (Constant::CurrLevel == 1) Constant::LogDesignEvent("Tutorial:Step5");
}

void ChairWithPin::RotateObject() {
  turnTowardsPlayer();
  // The view turns back in every level; level 1 then gets the backward arrows, level 3 the
  // blanket, and other levels nothing more.
  if (Constant::CurrLevel == 1)
    showBackwardTutorial(backwardArrows, ForwardArrows, hideBackTutorial);
  else if (Constant::CurrLevel == 3)
    setShown(blanketObject, true);
}

void ChairWithPin::describe(engine::TypeBuilder<ChairWithPin>& t) {
  describeSpot(t, "pinPlaced");
  t.field("pin", &ChairWithPin::pin)
      .field("spraySound", &ChairWithPin::spraySound)
      .field("doorLock", &ChairWithPin::doorLock)
      .field("hideBackTutorial", &ChairWithPin::hideBackTutorial)
      .field("backwardArrows", &ChairWithPin::backwardArrows)
      .field("ForwardArrows", &ChairWithPin::ForwardArrows)
      .field("blanketObject", &ChairWithPin::blanketObject)
      .field("ladyDialogue", &ChairWithPin::ladyDialogue)
      .field("ladyWallReaction", &ChairWithPin::ladyWallReaction)
      .field("vandalizeEffect", &ChairWithPin::vandalizeEffect)
      .op("onCollection", &ChairWithPin::onCollection)
      .op("RotateObject", &ChairWithPin::RotateObject)
      .op("levelWinSituation", &ChairWithPin::levelWinSituation)
      .op("onBlanketThrown", &ChairWithPin::onBlanketThrown);
}
