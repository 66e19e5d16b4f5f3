/*
 * Runs the trap as a timetable set up in onEnable(), with each step called by the name that
 * describe() registers. The steps don't check that an earlier one took effect. They share the HUD
 * looked up in start() and the adult supplied by the base class.
 */
#include "game/interaction/OnMouseTrap.h"

#include "engine/core/Engine.h"
#include "game/interaction/ReactionSteps.h"
#include "game/ui/hud/HUD.h"

void OnMouseTrap::start() {
  hand = engine().findWithTag("RightHand");
  mHud = reaction::findHud(engine());
}

void OnMouseTrap::onEnable() {
  reaction::resizeSecondaryView(engine());
  EnemyInteraction::onEnable();
  // All four delays count from this moment, not from each other: the yelp comes 2 s after the
  // bite, standing up 4 s after that, and the win 6 s later.
  after("Eat", 5);
  after("Pain", 7);
  after("StanReact", 11);
  after("levelWinSituation", 17);
}

void OnMouseTrap::Eat() {
  reaction::stop(snoringSound);
  reaction::setState(adult(), Enemy_States::PickingChocolate);
}

void OnMouseTrap::Pain() {
  reaction::play(dialogue);
  OnMouseTrapEnable.raise();
}

void OnMouseTrap::StanReact() { reaction::setState(adult(), Enemy_States::StandingReaction); }

void OnMouseTrap::levelWinSituation() { reaction::win(mHud); }

void OnMouseTrap::describe(engine::TypeBuilder<OnMouseTrap>& t) {
  t.base<EnemyInteraction>()
      .field("hand", &OnMouseTrap::hand)
      .field("dialogue", &OnMouseTrap::dialogue)
      .field("snoringSound", &OnMouseTrap::snoringSound)
      .field("mHud", &OnMouseTrap::mHud)
      .op("Eat", &OnMouseTrap::Eat)
      .op("Pain", &OnMouseTrap::Pain)
      .op("StanReact", &OnMouseTrap::StanReact)
      .op("levelWinSituation", &OnMouseTrap::levelWinSituation);
}
