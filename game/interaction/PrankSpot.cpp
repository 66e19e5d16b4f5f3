/*
 * Holds the steps that prank spots share. On entry the camera is remembered and the use button
 * shown, either directly or after a freeze and a turn towards the target. A placement runs
 * beginPlacement(), the spot's own effect, then endPlacement(). The flags placed and froze_ decide
 * whether leaving the volume gives the child its walk back.
 */
#include "game/interaction/PrankSpot.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManagerScript.h"
#include "game/enemy/NeighbourController.h"
#include "game/player/Controller3DExample.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HintManager.h"

void PrankSpot::start() {
  Interactable::start();
  if (engine::SceneObject* o = engine().findWithTag(Constant::TAG::ENEMY)) neighbor = o->getComponent<NeighbourController>();
}

bool PrankSpot::playerEntered(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::PLAYER_CAM)) return false;
  // Kept for the turn and for OnRotateComplete(), so this must run before either of them.
  camObj = &other.gameObject();
  return true;
}

void PrankSpot::freezeAndTurnTowards(engine::Vec3 target) {
  // The freeze belongs to the key tutorial; otherwise the button is offered at once and the child
  // keeps walking.
  if (!keyTutorialPending()) {
    OnRotateComplete();
    return;
  }
  setWalkingSpeed(0);
  froze_ = true;
  if (camObj) turnTowards(*camObj, target);
  // The turn takes 1 s, so the button appears halfway through it.
  invoke("OnRotateComplete", 0.5f);
}

void PrankSpot::OnRotateComplete() {
  engine().log().write("Overided called");
  // turnTowardsPlayer() relies on this and does nothing until it has been set.
  playerCam = camObj;
  showUseButton();
}

void PrankSpot::onTriggerEnter(engine::Collider& other) {
  if (playerEntered(other)) OnRotateComplete();
}

void PrankSpot::onTriggerExit(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::PLAYER_CAM)) return;
  hideUseButton();
  // Walking away without placing: the child gets its walk back instead of standing frozen.
  if (froze_ && !placed) setWalkingSpeed(WALK_SPEED);
  froze_ = false;
}

// Without a manager no item counts as held.
bool PrankSpot::holds(int id) const { return gameManager && gameManager->hasKey(id); }

void PrankSpot::setWalkingSpeed(float speed) {
  engine::SceneObject* child = engine().findWithTag(Constant::TAG::PLAYER);
  if (auto* walker = child ? child->getComponent<Controller3DExample>() : nullptr) walker->movementSpeed = speed;
}

void PrankSpot::beginPlacement(bool restoreWalk) {
  // When this is skipped, a frozen child stays frozen: placed is set next, and onTriggerExit()
  // gives the walk back only while it is false.
  if (restoreWalk) setWalkingSpeed(WALK_SPEED);
  placed = true;
  // Read before hideUseButton(), so the panel is at hand whatever that call does to
  // interactionBtn.
  engine::SceneObject* panel = interactionBtn ? interactionBtn->parent() : nullptr;
  hideUseButton();
  if (panel) panel->setActive(false);
}

void PrankSpot::endPlacement() {
  if (engine::SceneObject* o = engine().findWithTag(Constant::TAG::HINT))
    if (auto* hint = o->getComponent<HintManager>()) hint->UpdateHint();
  // The spot is used up, so its volume goes last.
  if (objCol) objCol->setEnabled(false);
}

void PrankSpot::turnTowardsPlayer() {
  if (playerCam && player) turnTowards(*playerCam, player->transform().position());
}

void PrankSpot::turnTowards(engine::SceneObject& who, engine::Vec3 target) {
  engine::Vec3 direction = target - who.transform().position();
  // A target at the object's own position gives no direction to look in, so the identity rotation
  // is used. From (0,0,0) to (3,0,4) the length is 5 and lookRotation() applies.
  engine::Quat facing = direction.length() < 1e-5f ? engine::Quat::identity() : engine::Quat::lookRotation(direction);
  engine::tweens(engine()).rotate(who, facing, 1);
}

void PrankSpot::showBackwardTutorial(const engine::Ref<engine::SceneObject>& backwardArrows,
                                     const engine::Ref<engine::SceneObject>& forwardArrows,
                                     const engine::Ref<engine::SceneObject>& hideBackTutorial) {
  setShown(backwardArrows, true);
  setShown(forwardArrows, false);
  // The tutorial screens are the HUD's; asked by name so a HUD without them is only logged.
  if (mHud) engine().call(*mHud, "ShowBackwardTutorial");
  setShown(hideBackTutorial, true);
}
