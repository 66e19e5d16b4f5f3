/*
 * Plays the line and enlarges the adult's view on the first interaction, then wins the level
 * through a delayed call.
 */
#include "game/interaction/LevelEnd.h"

#include "engine/core/Engine.h"
#include "game/interaction/ReactionSteps.h"
#include "game/ui/hud/HUD.h"

void LevelEnd::OnInteraction() {
  if (!once) {
    once = true;
    reaction::play(dialogue);
    reaction::resizeSecondaryView(engine());
  }
  // Stands outside the once check, so later entries schedule the win too, without repeating the
  // line.
  after("LevelComplete", time);
}

void LevelEnd::LevelComplete() { reaction::win(reaction::findHud(engine())); }

void LevelEnd::describe(engine::TypeBuilder<LevelEnd>& t) {
  t.base<EnemyInteraction>()
      .field("time", &LevelEnd::time)
      .field("once", &LevelEnd::once)
      .field("dialogue", &LevelEnd::dialogue)
      .op("OnInteraction", &LevelEnd::OnInteraction)
      .op("LevelComplete", &LevelEnd::LevelComplete);
}
