/*
 * Records a photo in the inventory and shows it, with delayed calls to take the flash and the
 * picture down again. Spots share no state of their own: whether the set is complete is read from
 * the inventory, so the photos may be taken in any order.
 */
#include "game/interaction/PhotoSnap.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManagerScript.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HintManager.h"

void PhotoSnap::describe(engine::TypeBuilder<PhotoSnap>& t) {
  t.base<Interactable>()
      .field("snapshot", &PhotoSnap::snapshot)
      .required()
      .field("frame", &PhotoSnap::frame)
      .field("shutter", &PhotoSnap::shutter)
      .field("showSeconds", &PhotoSnap::showSeconds)
      .field("photosNeeded", &PhotoSnap::photosNeeded)
      .op("onCollection", &PhotoSnap::onCollection)
      .op("HideFlash", &PhotoSnap::HideFlash)
      .op("HideSnapshot", &PhotoSnap::HideSnapshot);
}

void PhotoSnap::onCollection() {
  hideUseButton();
  if (objCol) objCol->setEnabled(false);
  // Must come before allTaken() below, so that this photo counts. With photosNeeded 4 and 7,
  // taking 7 while holding 4 completes the set.
  if (gameManager) gameManager->AddKeyToInventory(ObjectID);
  if (shouldUpdateHint && mHint) mHint->UpdateHint();
  if (shutter) shutter->play();
  if (mHud && mHud->flash) mHud->flash->setActive(true);
  invoke("HideFlash", 0.15f);
  // Another spot's snapshot may still be up: this one replaces it.
  if (snapshot) snapshot->setActive(true);
  if (frame) frame->setActive(true);
  invoke("HideSnapshot", showSeconds);
  // The delayed call is placed on the HUD, not on this spot.
  if (showLevelComplete && mHud && allTaken()) mHud->invoke("ShowLevelWin", waitTimeForLevelComplete);
}

bool PhotoSnap::allTaken() const {
  // Without an inventory only an empty list counts as complete; with one, an empty list passes the
  // loop untouched.
  if (!gameManager) return photosNeeded.empty();
  for (int id : photosNeeded)
    if (!gameManager->hasKey(id)) return false;
  return true;
}

void PhotoSnap::HideFlash() {
  if (mHud && mHud->flash) mHud->flash->setActive(false);
}

void PhotoSnap::HideSnapshot() {
  if (snapshot) snapshot->setActive(false);
  if (frame) frame->setActive(false);
}
