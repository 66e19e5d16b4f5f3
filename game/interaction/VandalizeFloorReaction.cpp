/*
 * An ENEMY collider entering the trigger stops its agent, raises the shared static callback, plays
 * the sound and schedules the win by name; other tags are ignored. The delayed win goes through
 * the HUD that start() looked up.
 */
#include "game/interaction/VandalizeFloorReaction.h"

#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/interaction/ReactionSteps.h"
#include "game/ui/hud/HUD.h"

void VandalizeFloorReaction::start() { mHud = reaction::findHud(engine()); }

void VandalizeFloorReaction::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::ENEMY)) return;
  // An enemy without an agent still sets off the rest of the reaction.
  if (auto* agent = other.gameObject().getComponent<engine::NavMeshAgent>()) agent->speed = 0;
  fearAnimationCake.raise();
  reaction::play(vandalizeReact);
  invoke("levelWinSituation", 5);
}

void VandalizeFloorReaction::levelWinSituation() { reaction::win(mHud); }

void VandalizeFloorReaction::describe(engine::TypeBuilder<VandalizeFloorReaction>& t) {
  t.field("mHud", &VandalizeFloorReaction::mHud)
      .field("vandalizeReact", &VandalizeFloorReaction::vandalizeReact)
      .op("levelWinSituation", &VandalizeFloorReaction::levelWinSituation);
}
