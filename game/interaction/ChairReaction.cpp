/*
 * Plays the accident as a set of timers all started by the first entry, while the win timer is
 * started by every entry. start must run first, since it finds the HUD that the win uses and the
 * chair that gets hidden.
 */
#include "game/interaction/ChairReaction.h"

#include "engine/core/Engine.h"
#include "game/interaction/ReactionSteps.h"
#include "game/ui/hud/HUD.h"

void ChairReaction::start() {
  mHud = reaction::findHud(engine());
  Chair = engine().findWithTag("MeetingChair");
}

void ChairReaction::OnInteraction() {
  // False means the chair is still whole; later entries skip the sounds, the swap and the slip.
  if (!once) {
    once = true;
    after("DialogueCall", 1);
    reaction::play(slipSound);
    if (Chair) Chair->setActive(false);
    // The whole chair goes at once and the broken one comes 1 s later, together with the dialogue.
    after("BrokenChairEnable", 1);
    after("ChangeAnimation", 3);
  }
  // With the default of 8 the slip starts at 3 s and the win follows 5 s after it.
  after("levelWinSituation", Anim_time);
}

void ChairReaction::DialogueCall() { reaction::play(dialogue); }

void ChairReaction::BrokenChairEnable() {
  if (BrokenChair) BrokenChair->setActive(true);
}

void ChairReaction::ChangeAnimation() { reaction::setState(adult(), Enemy_States::VampireSlip); }

void ChairReaction::levelWinSituation() { reaction::win(mHud); }

void ChairReaction::describe(engine::TypeBuilder<ChairReaction>& t) {
  t.base<EnemyInteraction>()
      .field("mHud", &ChairReaction::mHud)
      .field("BrokenChair", &ChairReaction::BrokenChair)
      .field("Chair", &ChairReaction::Chair)
      .field("Temp", &ChairReaction::Temp)
      .field("dialogue", &ChairReaction::dialogue)
      .field("slipSound", &ChairReaction::slipSound)
      .field("once", &ChairReaction::once)
      .field("Anim_time", &ChairReaction::Anim_time)
      .op("OnInteraction", &ChairReaction::OnInteraction)
      .op("DialogueCall", &ChairReaction::DialogueCall)
      .op("BrokenChairEnable", &ChairReaction::BrokenChairEnable)
      .op("ChangeAnimation", &ChairReaction::ChangeAnimation)
      .op("levelWinSituation", &ChairReaction::levelWinSituation);
}
