/*
 * Plays the line on the first entry only, while each entry resizes the view and schedules a win
 * through the HUD found in start.
 */
#include "game/interaction/AngryReaction.h"

#include "engine/core/Engine.h"
#include "game/interaction/ChairWithPin.h"
#include "game/interaction/ReactionSteps.h"
#include "game/ui/hud/HUD.h"

void AngryReaction::start() {
  mHud = reaction::findHud(engine());
  neighbor = reaction::findAdult(engine());
}

void AngryReaction::OnInteraction() {
  // The flag is raised only when a line was really played, so with no dialogue assigned it stays
  // false.
  if (!once && dialogue) {
    dialogue->play();
    once = true;
  }
  reaction::resizeSecondaryView(engine());
  after("levelWinSituation", 6);
}

void AngryReaction::levelWinSituation() { reaction::win(mHud); }

void AngryReaction::describe(engine::TypeBuilder<AngryReaction>& t) {
  t.base<EnemyInteraction>()
      .field("once", &AngryReaction::once)
      .field("mHud", &AngryReaction::mHud)
      .field("neighbor", &AngryReaction::neighbor)
      .field("mouseTrap", &AngryReaction::mouseTrap)
      .field("dialogue", &AngryReaction::dialogue)
      .op("OnInteraction", &AngryReaction::OnInteraction)
      .op("levelWinSituation", &AngryReaction::levelWinSituation);
}
