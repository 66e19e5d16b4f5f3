/*
 * Replaces the base's collecting step with one that also sets off the adult's reaction.
 */
#include "game/interaction/FreeCat.h"

#include "engine/core/Engine.h"
#include "game/core/GameManagerScript.h"
#include "game/ui/hud/HintManager.h"

void FreeCat::describe(engine::TypeBuilder<FreeCat>& t) {
  t.base<Interactable>().field("enemyReaction", &FreeCat::enemyReaction).op("onCollection", &FreeCat::onCollection);
}

void FreeCat::onCollection() {
  if (keyTutorialPending()) {
    if (collectCanvas) collectCanvas->setActive(false);
  } else {
    hideUseButton();
  }
  if (gameManager) gameManager->AddKeyToInventory(ObjectID);
  startRoutine(CollectObject(mObject), "CollectObject");
  // The pick-up routine waits 0.5 s and then 1 s, so the reaction comes on about 1.5 s before the
  // flight ends.
  if (enemyReaction) enemyReaction->setActive(true);
  if (shouldUpdateHint && mHint) mHint->UpdateHint();
}
