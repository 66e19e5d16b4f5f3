/*
 * Plays the footstep for an adult's clips and gives subclasses one shared way to record sitting.
 */
#include "game/enemy/AnimEvents.h"

#include "game/enemy/NeighbourController.h"

void AnimEvents::playFootSound() {
  if (myFootStep) myFootStep->play();
}

// The caller picks the adult; a null one, or one without a controller, is skipped.
void AnimEvents::setSitting(engine::SceneObject* adult, bool sitting) {
  if (!adult) return;
  if (auto* controller = adult->getComponent<NeighbourController>()) controller->isSit = sitting;
}

// NpcSit and NpcStand are virtual, so the entries registered here reach a subclass's overrides.
void AnimEvents::describe(engine::TypeBuilder<AnimEvents>& t) {
  t.field("myFootStep", &AnimEvents::myFootStep)
      .field("player", &AnimEvents::player)
      .field("mom", &AnimEvents::mom)
      .field("dad", &AnimEvents::dad)
      .op("NpcSit", &AnimEvents::NpcSit)
      .op("NpcStand", &AnimEvents::NpcStand)
      .op("playFootSound", &AnimEvents::playFootSound);
}
