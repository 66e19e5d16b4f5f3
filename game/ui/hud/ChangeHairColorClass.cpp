/*
 * Plays out the hair-dye prank when an enemy-tagged object enters the volume and the level's
 * BottleMixing is mixed. The trigger handler stops the adult's route, raises ChangeColor and plays
 * the line at once; the afterDye routine then does the timed part, the camera pause and the run to
 * the target.
 */
#include "game/ui/hud/ChangeHairColorClass.h"

#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/enemy/EnemyAnimationController.h"
#include "game/enemy/NeighbourController.h"
#include "game/enemy/WayPointMovement.h"
#include "game/interaction/BottleMixing.h"

void ChangeHairColorClass::onTriggerEnter(engine::Collider& other) {
  engine::SceneObject& adult = other.gameObject();
  if (!adult.compareTag(Constant::TAG::ENEMY)) return;
  BottleMixing* bottle = engine().findObjectOfType<BottleMixing>();
  if (!bottle || !bottle->mixed) return;
  // The route is switched off as well as deactivated, so that it does not compete with the
  // destination afterDye sets later.
  if (auto* route = adult.getComponent<WayPointMovement>()) {
    route->Deactivate();
    route->setEnabled(false);
  }
  ChangeColor.raise();
  if (ladyDialogue) ladyDialogue->play();
  startRoutine(afterDye(engine::Ref<engine::SceneObject>(&adult)));
}

engine::Routine ChangeHairColorClass::afterDye(engine::Ref<engine::SceneObject> adult) {
  if (target) target->setActive(true);
  auto* ctrl = adult ? adult->getComponent<NeighbourController>() : nullptr;
  engine::Ref<engine::SceneObject> ownView = ctrl ? ctrl->secondaryCamera : nullptr;
  if (ownView) ownView->setActive(false);
  co_await engine::wait(CAMERA_OFF_SECONDS);
  // The camera comes back before the adult is checked again, so leaving early below does not keep
  // it off.
  if (ownView) ownView->setActive(true);
  // The routine has slept for 2 seconds, so the adult is tested again before its components are
  // used.
  if (!adult) co_return;
  if (auto* agent = adult->getComponent<engine::NavMeshAgent>(); agent && target) {
    agent->speed = RUN_SPEED;
    agent->setDestination(target->transform().position());
  }
  if (auto* anim = adult->getComponent<EnemyAnimationController>()) anim->OnAlert();
}
