/*
 * Plays a timed chain in which each step queues the next by name: the interaction leads to
 * StanReact after 0.8 s, and that queues the spoken line and the win.
 */
#include "game/interaction/RatReaction.h"

#include "engine/core/Engine.h"
#include "game/interaction/ReactionSteps.h"
#include "game/ui/hud/HUD.h"

void RatReaction::start() { mHud = reaction::findHud(engine()); }

void RatReaction::OnInteraction() { after("StanReact", 0.8f); }

void RatReaction::StanReact() {
  if (!once) {
    once = true;
    reaction::play(vandalizeReact);
    after("DialogueCall", 1.1f);
  }
  // This sits outside the once check, so a repeated interaction asks for the win again but replays
  // no sound. Counted from the first interaction, the win request falls at 0.8 + 5 = 5.8 s.
  after("levelWinSituation", 5);
}

void RatReaction::DialogueCall() { reaction::play(dialogue); }

void RatReaction::levelWinSituation() { reaction::win(mHud); }

void RatReaction::describe(engine::TypeBuilder<RatReaction>& t) {
  t.base<EnemyInteraction>()
      .field("mHud", &RatReaction::mHud)
      .field("vandalizeReact", &RatReaction::vandalizeReact)
      .field("dialogue", &RatReaction::dialogue)
      .field("Temp", &RatReaction::Temp)
      .field("once", &RatReaction::once)
      .op("OnInteraction", &RatReaction::OnInteraction)
      .op("StanReact", &RatReaction::StanReact)
      .op("DialogueCall", &RatReaction::DialogueCall)
      .op("levelWinSituation", &RatReaction::levelWinSituation);
}
