/*
 * Plays the reaction in two poses, the first at once and the second by a delayed call, and then
 * wins the level. Both delayed steps are called by the names registered in describe().
 */
#include "game/interaction/OnThroneTrap.h"

#include "engine/core/Engine.h"
#include "game/interaction/ReactionSteps.h"
#include "game/ui/hud/HUD.h"

void OnThroneTrap::OnInteraction() {
  if (engine::SceneObject* view = engine().findWithTag("SecondaryCamera")) Temp = view->parent();
  reaction::resizeSecondaryView(engine());
  reaction::setState(adult(), Enemy_States::ThornReaction);
  reaction::play(dialogue);
  after("ChangeAnimation", 4);
  // Counted from the start of the reaction like the call above, so the scream has 5 s before the
  // win.
  after("LevelComplete", 9);
}

void OnThroneTrap::ChangeAnimation() { reaction::setState(adult(), Enemy_States::Screaming); }

void OnThroneTrap::LevelComplete() { reaction::win(reaction::findHud(engine())); }

void OnThroneTrap::describe(engine::TypeBuilder<OnThroneTrap>& t) {
  t.base<EnemyInteraction>()
      .field("Temp", &OnThroneTrap::Temp)
      .field("dialogue", &OnThroneTrap::dialogue)
      .op("OnInteraction", &OnThroneTrap::OnInteraction)
      .op("ChangeAnimation", &OnThroneTrap::ChangeAnimation)
      .op("LevelComplete", &OnThroneTrap::LevelComplete);
}
