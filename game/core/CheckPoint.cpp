/*
 * Completes the level through the HUD as soon as the player's collider enters, and queues the
 * optional camera flash by name.
 */
#include "game/core/CheckPoint.h"

#include "engine/physics/Collider.h"
#include "game/core/Constant.h"
#include "game/ui/hud/HUD.h"

void CheckPoint::describe(engine::TypeBuilder<CheckPoint>& t) {
  t.field("flashCam", &CheckPoint::flashCam).op("ShowFlash", &CheckPoint::ShowFlash);
}

void CheckPoint::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::PLAYER)) return;
  // Switched off first, so that walking in again cannot complete the level twice.
  if (auto* volume = getComponent<engine::BoxCollider>()) volume->setEnabled(false);
  if (flashCam) invoke("ShowFlash", 1);
  if (engine::SceneObject* o = engine().findWithTag(Constant::TAG::HUD))
    if (auto* hud = o->getComponent<HUD>()) hud->ShowLevelWin();
}

void CheckPoint::ShowFlash() {
  // Tested again because the object may have gone during the second since the call was queued.
  if (flashCam) flashCam->setActive(true);
}
