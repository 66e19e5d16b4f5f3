/*
 * Stops the snoring and drives the adult's state directly, with no win call.
 */
#include "game/interaction/BurningEffect.h"

#include "game/interaction/ReactionSteps.h"

void BurningEffect::OnInteraction() {
  reaction::stop(snoringSound);
  engine::SceneObject* sitter = adult();
  reaction::setState(sitter, Enemy_States::Sit);
  // Set in the same call as Sit with no wait between, so the shout is the last state requested.
  reaction::setState(sitter, Enemy_States::ShoutBeforeLeave);
  after("LevelEnd", 4);
}

void BurningEffect::describe(engine::TypeBuilder<BurningEffect>& t) {
  t.base<EnemyInteraction>()
      .field("snoringSound", &BurningEffect::snoringSound)
      .op("OnInteraction", &BurningEffect::OnInteraction)
      .op("LevelEnd", &BurningEffect::LevelEnd);
}
