/*
 * Checks the key inventory on each use and finds the HUD only when the level is won.
 */
#include "game/interaction/ControlTerminal.h"

#include "game/core/GameManagerScript.h"
#include "game/ui/hud/HUD.h"

void ControlTerminal::describe(engine::TypeBuilder<ControlTerminal>& t) {
  t.base<Interactable>().field("DependencyObjectId", &ControlTerminal::DependencyObjectId);
}

void ControlTerminal::start() {
  if (engine::SceneObject* o = engine().findWithTag(Constant::TAG::MANAGER)) gameManager = o->getComponent<GameManagerScript>();
}

void ControlTerminal::onCollection() {
  // This must come before the button is hidden, so that a child without the key can return and try
  // again.
  if (!gameManager || !gameManager->hasKey(DependencyObjectId)) return;
  if (interactionBtn) interactionBtn->setActive(false);
  if (engine::SceneObject* o = engine().findWithTag(Constant::TAG::HUD))
    if (auto* hud = o->getComponent<HUD>()) hud->ShowLevelWin();
}
