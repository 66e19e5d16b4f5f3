/*
 * Two entry points, OnInteraction and Reaction, lead into the same chain of delayed steps:
 * ChangeAnimation, then Finish. The win thus comes 11 + 15 = 26 s after the drink, or 20 + 15 = 35
 * s after Reaction.
 */
#include "game/interaction/BottleSwaping.h"

#include "engine/core/Engine.h"
#include "game/enemy/WayPointMovement.h"
#include "game/interaction/ReactionSteps.h"
#include "game/ui/hud/HUD.h"

void BottleSwaping::OnInteraction() {
  if (Cup) Cup->setActive(false);
  after("ChangeAnimation", 11);
}

void BottleSwaping::Reaction() { after("ChangeAnimation", 20); }

void BottleSwaping::ChangeAnimation() {
  engine::SceneObject* runner = adult();
  // An adult without a patrol skips the ghost flag but is still told to run.
  if (WayPointMovement* patrol = reaction::patrolOf(runner)) patrol->isGhost = true;
  reaction::setState(runner, Enemy_States::Run);
  after("Finish", 15);
}

void BottleSwaping::Finish() { reaction::win(reaction::findHud(engine())); }

void BottleSwaping::describe(engine::TypeBuilder<BottleSwaping>& t) {
  t.base<EnemyInteraction>()
      .field("Cup", &BottleSwaping::Cup)
      .field("CurrT", &BottleSwaping::CurrT)
      .op("OnInteraction", &BottleSwaping::OnInteraction)
      .op("Reaction", &BottleSwaping::Reaction)
      .op("ChangeAnimation", &BottleSwaping::ChangeAnimation)
      .op("Finish", &BottleSwaping::Finish);
}
