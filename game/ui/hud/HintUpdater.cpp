/*
 * Handles the player walking into the volume: the hint step comes first, then the marker swap, and
 * finally its own collider goes off so that a second entry does nothing.
 */
#include "game/ui/hud/HintUpdater.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/core/Constant.h"
#include "game/ui/hud/HintManager.h"

void HintUpdater::describe(engine::TypeBuilder<HintUpdater>& t) {
  t.field("shouldUpdateHint", &HintUpdater::shouldUpdateHint)
      .field("nextObj", &HintUpdater::nextObj)
      .field("currentObj", &HintUpdater::currentObj);
}

void HintUpdater::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::PLAYER)) return;
  // A scene without a HintManager still gets its markers swapped.
  if (shouldUpdateHint)
    if (HintManager* hints = engine().findObjectOfType<HintManager>()) hints->UpdateHint();
  if (nextObj) nextObj->setActive(true);
  if (currentObj) currentObj->setActive(false);
  if (auto* own = getComponent<engine::Collider>()) own->setEnabled(false);
}
