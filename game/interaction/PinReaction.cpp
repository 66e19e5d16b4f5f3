/*
 * Sorts what touches the seat into two outcomes. The pelvis bone, known by its object name, leads
 * to the win; a body tagged as the enemy is held and later released by EnableNavMesh(). Each
 * outcome raises its own shared callback, which resetStatics() clears.
 */
#include "game/interaction/PinReaction.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/enemy/WayPointMovement.h"
#include "game/interaction/ChairWithPin.h"
#include "game/interaction/ReactionSteps.h"
#include "game/ui/hud/HUD.h"

void PinReaction::start() {
  mHud = reaction::findHud(engine());
  neighbor = reaction::findAdult(engine());
}

void PinReaction::onTriggerEnter(engine::Collider& other) {
  engine::SceneObject& entered = other.gameObject();
  if (entered.name() == "LadyPelvis") {
    OnPinPinchReaction.raise();
    invoke("levelWinSituation", 5);
    // Keeps the pelvis out of the trap branch, even if it carried the enemy tag.
    return;
  }
  if (!entered.compareTag(Constant::TAG::ENEMY)) return;
  trapped_ = &entered;
  reaction::setAgentEnabled(&entered, false);
  OnTrapReaction.raise();
  // Nothing here switches the volume on again, so the trap catches once.
  if (auto* volume = getComponent<engine::BoxCollider>()) volume->setEnabled(false);
  invoke("EnableNavMesh", 10);
}

void PinReaction::EnableNavMesh() {
  // Releases the adult who was caught; the one found at start stands in if that reference is
  // empty.
  engine::SceneObject* adult = trapped_ ? trapped_.get() : neighbor.get();
  reaction::setAgentEnabled(adult, true);
  if (WayPointMovement* patrol = reaction::patrolOf(adult)) {
    patrol->setEnabled(true);
    patrol->redowayPointsMovement();
  }
}

void PinReaction::levelWinSituation() { reaction::win(mHud); }

void PinReaction::describe(engine::TypeBuilder<PinReaction>& t) {
  t.field("ladyPinReaction", &PinReaction::ladyPinReaction)
      .field("mHud", &PinReaction::mHud)
      .field("neighbor", &PinReaction::neighbor)
      .field("mouseTrap", &PinReaction::mouseTrap)
      .op("EnableNavMesh", &PinReaction::EnableNavMesh)
      .op("levelWinSituation", &PinReaction::levelWinSituation);
}
