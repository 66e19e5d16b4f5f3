// The one writer of an adult's "State" animation parameter: follows the adult's patrol and the
// class-wide prank and alert events, and maps each to an animation state.
#pragma once

#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "game/enemy/Enemy_States.h"

namespace engine {
class Animator;
}
class AlertComponent;
class WayPointMovement;

class EnemyAnimationController : public engine::Component {
 public:
  engine::Ref<engine::Animator> animatorController;
  engine::Ref<WayPointMovement> Neighbor;  // the patrol whose events this follows
  engine::Ref<engine::SceneObject> Obj;    // the model, turned back to its neutral rotation
  engine::Ref<AlertComponent> alerComp;
  engine::Ref<engine::SceneObject> dyedHair;  // the dyed hair the hair-dye prank shows, if the adult has one

  void ChnageAnimationState(Enemy_States newState);
  void SetAnimationTrigger(std::string trigger);
  void ChangeAnimationController(engine::AnimatorControllerRef controller);
  void setAnimationSpeed(float speed);
  void restetRotations();
  void SetDestination() { ChnageAnimationState(Enemy_States::ShoutInFear); }

  // Handlers of the patrol's and the pranks' events.
  void OnStop();
  void OnMoveStart();
  void OnAlert() { resetModelRotation(0.1f); }
  void OnPinPinch() { ChnageAnimationState(Enemy_States::PinReaction); }
  void OnShoutAnimation() { ChnageAnimationState(Enemy_States::ShoutInFear); }
  void OnAnimalTrap() { ChnageAnimationState(Enemy_States::AnimalTrap); }
  void MouseTrapAnimation() { ChnageAnimationState(Enemy_States::FingerTrapped); }
  void VampireSLip() { ChnageAnimationState(Enemy_States::VampireSlip); }
  void ChangeHairColor();
  void FearShout() { ChnageAnimationState(Enemy_States::ShoutInFear); }
  void VandalizeEnemyRun() { ChnageAnimationState(Enemy_States::Run); }
  void OnCatPlacing() {}
  void OnReached() { ChnageAnimationState(Enemy_States::ShoutInFear); }

  void onEnable() override;
  void onDisable() override;

  static void describe(engine::TypeBuilder<EnemyAnimationController>& t);

 private:
  void resetModelRotation(float seconds);
  engine::Ref<WayPointMovement> subscribedPatrol_;  // Neighbor as it was when the handlers went on
};
