/*
 * Runs the reaction as a chain of delayed calls: OnInteraction plays the first sound and changes
 * the scene, DialogueCall follows after 1 and levelWinSituation after Anim_time. The flag `once`
 * guards the first part alone.
 */
#include "game/interaction/VandalizeReaction.h"

#include "engine/core/Engine.h"
#include "game/enemy/AngryAnimation.h"
#include "game/interaction/ReactionSteps.h"
#include "game/ui/hud/HUD.h"

void VandalizeReaction::start() { mHud = reaction::findHud(engine()); }

void VandalizeReaction::OnInteraction() {
  // The flag is set before the work starts, so a repeated call does not replay the sounds or
  // resize the view again.
  if (!once) {
    once = true;
    reaction::play(vandalizeReact);
    after("DialogueCall", 1);
    // Level 2's vandalizing ends the child's part at once.
    if (Constant::CurrLevel == 2 && mHud) mHud->disableCountrols();
    reaction::resizeSecondaryView(engine());
    if (auto* outburst = getComponent<AngryAnimation>()) outburst->setEnabled(true);
  }
  // Stands outside the guard, so a second call also schedules a win, 8 s after it by default.
  after("levelWinSituation", Anim_time);
}

void VandalizeReaction::DialogueCall() { reaction::play(dialogue); }

void VandalizeReaction::levelWinSituation() { reaction::win(mHud); }

void VandalizeReaction::describe(engine::TypeBuilder<VandalizeReaction>& t) {
  t.base<EnemyInteraction>()
      .field("mHud", &VandalizeReaction::mHud)
      .field("vandalizeReact", &VandalizeReaction::vandalizeReact)
      .field("Temp", &VandalizeReaction::Temp)
      .field("dialogue", &VandalizeReaction::dialogue)
      .field("once", &VandalizeReaction::once)
      .field("Anim_time", &VandalizeReaction::Anim_time)
      .op("OnInteraction", &VandalizeReaction::OnInteraction)
      .op("DialogueCall", &VandalizeReaction::DialogueCall)
      .op("levelWinSituation", &VandalizeReaction::levelWinSituation);
}
