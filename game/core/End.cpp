/*
 * Looks up the HUD once at the start, then waits for the player to enter and shows the win screen
 * after levelCompleteTime.
 */
#include "game/core/End.h"

#include "engine/physics/Collider.h"
#include "game/core/Constant.h"
#include "game/ui/hud/HUD.h"

void End::describe(engine::TypeBuilder<End>& t) {
  t.field("relatedEffects", &End::relatedEffects)
      .field("levelCompleteTime", &End::levelCompleteTime)
      .op("CompleteLevel", &End::CompleteLevel);
}

void End::start() {
  // If no object has the HUD tag at this moment, mhud stays empty and CompleteLevel later does
  // nothing.
  if (engine::SceneObject* hudObject = engine().findWithTag(Constant::TAG::HUD)) mhud = hudObject->getComponent<HUD>();
}

void End::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::PLAYER)) return;
  if (relatedEffects) relatedEffects->setActive(false);
  // The name must match the op in describe; the default delay is 2 seconds.
  invoke("CompleteLevel", levelCompleteTime);
}

void End::CompleteLevel() {
  if (mhud) mhud->ShowLevelWin();
}
