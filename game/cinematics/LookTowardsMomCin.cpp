/*
 * Aims its own transform at the target's position.
 */
#include "game/cinematics/LookTowardsMomCin.h"

#include "engine/core/SceneObject.h"

void LookTowardsMomCin::describe(engine::TypeBuilder<LookTowardsMomCin>& t) {
  t.field("target", &LookTowardsMomCin::target).required();
}

// The position is read anew on each call, so a moving target is followed; with no target the last
// rotation stays.
void LookTowardsMomCin::lateUpdate() {
  if (target) transform().lookAt(target->transform().position());
}
