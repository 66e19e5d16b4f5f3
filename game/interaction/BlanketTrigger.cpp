/*
 * Reports the adult's arrival in its trigger volume to subscribers at once, and wins the level 5 s
 * later through the HUD found in start.
 */
#include "game/interaction/BlanketTrigger.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/interaction/ReactionSteps.h"
#include "game/ui/hud/HUD.h"

void BlanketTrigger::start() { mHud = reaction::findHud(engine()); }

void BlanketTrigger::onTriggerEnter(engine::Collider& other) {
  // Other colliders, the child's included, neither raise the event nor start the countdown.
  if (!other.gameObject().compareTag(Constant::TAG::ENEMY)) return;
  OnReachedAtRoom.raise();
  invoke("levelWinSituation", 5);
}

void BlanketTrigger::levelWinSituation() { reaction::win(mHud); }

void BlanketTrigger::describe(engine::TypeBuilder<BlanketTrigger>& t) {
  t.field("mHud", &BlanketTrigger::mHud).op("levelWinSituation", &BlanketTrigger::levelWinSituation);
}
