/*
 * Switches the next object on as the reaction starts, then asks for the win by name: the string
 * given to after() matches the op registered in describe().
 */
#include "game/interaction/Next.h"

#include "engine/core/Engine.h"
#include "game/interaction/ReactionSteps.h"
#include "game/ui/hud/HUD.h"

void Next::OnInteraction() {
  if (nextT) nextT->setActive(true);
  after("LevelComplete", 20);
}

void Next::LevelComplete() { reaction::win(reaction::findHud(engine())); }

void Next::describe(engine::TypeBuilder<Next>& t) {
  t.base<EnemyInteraction>()
      .field("nextT", &Next::nextT)
      .op("OnInteraction", &Next::OnInteraction)
      .op("LevelComplete", &Next::LevelComplete);
}
