#include "game/ui/hud/Update_Hint.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/core/Constant.h"
#include "game/ui/hud/HintManager.h"

void Update_Hint::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::PLAYER_CAM)) return;
  // No hint bar is found while it is switched off (episode 2): nothing to advance then.
  if (engine::SceneObject* bar = engine().findWithTag(Constant::TAG::HINT))
    if (auto* hints = bar->getComponent<HintManager>()) hints->UpdateHint();
}
