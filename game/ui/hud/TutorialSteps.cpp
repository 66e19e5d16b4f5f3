/*
 * Finds the tagged object afresh on each call and does nothing when it or its component is absent.
 */
#include "game/ui/hud/TutorialSteps.h"

#include "engine/core/Engine.h"
#include "game/core/Constant.h"
#include "game/player/Controller3DExample.h"
#include "game/ui/hud/HintManager.h"

namespace tutorial {
// The old speed is not kept, so a caller that passes 0 must later pass the speed to restore.
void setWalkingSpeed(engine::Engine& e, float speed) {
  if (engine::SceneObject* child = e.findWithTag(Constant::TAG::PLAYER))
    if (auto* walker = child->getComponent<Controller3DExample>()) walker->movementSpeed = speed;
}

void advanceHint(engine::Engine& e) {
  if (engine::SceneObject* o = e.findWithTag(Constant::TAG::HINT))
    if (auto* hint = o->getComponent<HintManager>()) hint->UpdateHint();
}
}  // namespace tutorial
