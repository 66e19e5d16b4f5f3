/*
 * Shows the paint and the adult's reaction on use, provided a flag shared through
 * PreferenceManager is set. The start clears that flag, so it has to run before the can is
 * collected, or the new paint would be lost too.
 */
#include "game/interaction/VandalizeFloor.h"

#include "game/core/PreferenceManager.h"
#include "game/ui/hud/HUD.h"

void VandalizeFloor::describe(engine::TypeBuilder<VandalizeFloor>& t) {
  t.base<Interactable>()
      .field("vandelize", &VandalizeFloor::vandelize)
      .required()
      .field("ladyReaction", &VandalizeFloor::ladyReaction)
      .op("onCollection", &VandalizeFloor::onCollection)
      .op("LevelComplete", &VandalizeFloor::LevelComplete);
}

void VandalizeFloor::start() {
  Interactable::start();
  // The flag outlives the scene: a can taken in an earlier level paints nothing here.
  PreferenceManager::paintSpray = false;
}

void VandalizeFloor::onCollection() {
  // A press without paint changes nothing here, so a later one with paint can still work.
  if (!PreferenceManager::paintSpray) return;
  if (vandelize) vandelize->setActive(true);
  if (ladyReaction) ladyReaction->setActive(true);
}

void VandalizeFloor::LevelComplete() {
  if (mHud) mHud->ShowLevelWin();
}
