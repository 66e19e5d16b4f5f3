/*
 * Translates patrol and level events into the integer "State" and triggers of an adult's animator.
 * onEnable() subscribes to the adult's own patrol and to the class-wide events, and onDisable()
 * undoes exactly that. Reaching a waypoint also switches the alert relays, so the route data
 * controls both the pose and whether the adult looks for the child.
 */
#include "game/enemy/EnemyAnimationController.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/core/Gravity.h"
#include "game/enemy/AlertComponent.h"
#include "game/enemy/AngryAnimation.h"
#include "game/enemy/NeighbourController.h"
#include "game/enemy/VandalizeRun.h"
#include "game/enemy/WayPointMovement.h"
#include "game/interaction/AngryReaction.h"
#include "game/interaction/BlanketTrigger.h"
#include "game/interaction/CatPlaced.h"
#include "game/interaction/ChairReaction.h"
#include "game/interaction/OnMouseTrap.h"
#include "game/interaction/PinReaction.h"
#include "game/interaction/TrapReaction.h"
#include "game/interaction/VandalizeFloorReaction.h"
#include "game/ui/hud/ChangeHairColorClass.h"

namespace {
using Controller = EnemyAnimationController;
using Handler = void (Controller::*)();

// The class-wide events every enabled adult answers, in the order they are subscribed.
struct Subscription {
  // The event is held by address, because subscribing must change the shared object itself and not
  // a copy.
  BasicCallBack* event;
  Handler handler;
};
// Both onEnable() and onDisable() walk this one table, so a row added here is subscribed and
// released alike. Several events may share a handler: the three OnTrapReaction events all lead to
// OnAnimalTrap.
const Subscription kClassEvents[] = {
    {&NeighbourController::OnAlert, &Controller::OnAlert},
    {&PinReaction::OnPinPinchReaction, &Controller::OnPinPinch},
    {&AngryAnimation::shoutAnimation, &Controller::OnShoutAnimation},
    {&PinReaction::OnTrapReaction, &Controller::OnAnimalTrap},
    {&AngryReaction::OnTrapReaction, &Controller::OnAnimalTrap},
    {&TrapReaction::OnTrapReaction, &Controller::OnAnimalTrap},
    {&OnMouseTrap::OnMouseTrapEnable, &Controller::MouseTrapAnimation},
    {&ChairReaction::fearAnimation, &Controller::VampireSLip},
    {&ChangeHairColorClass::ChangeColor, &Controller::ChangeHairColor},
    {&BlanketTrigger::OnReachedAtRoom, &Controller::FearShout},
    {&VandalizeRun::runAnim, &Controller::VandalizeEnemyRun},
    {&VandalizeFloorReaction::fearAnimationCake, &Controller::FearShout},
    {&CatPlaced::CatPlace, &Controller::OnCatPlacing},
    {&Gravity::reached, &Controller::OnReached},
};
}  // namespace

void EnemyAnimationController::onEnable() {
  // The patrol is remembered because Neighbor is a public field that may change while this
  // component is enabled; onDisable() must release the one actually subscribed.
  subscribedPatrol_ = Neighbor;
  if (WayPointMovement* patrol = subscribedPatrol_.get()) {
    patrol->OnWayPointReached.add(this, &Controller::OnStop);
    patrol->OnMoveStart.add(this, &Controller::OnMoveStart);
  }
  // These are subscribed even when there is no patrol.
  for (const Subscription& s : kClassEvents) s.event->add(this, s.handler);
}

// Without this, the static events would keep a handler for a disabled adult, and enabling it again
// would add a second one.
void EnemyAnimationController::onDisable() {
  if (WayPointMovement* patrol = subscribedPatrol_.get()) {
    patrol->OnWayPointReached.remove(this, &Controller::OnStop);
    patrol->OnMoveStart.remove(this, &Controller::OnMoveStart);
  }
  subscribedPatrol_.reset();
  for (const Subscription& s : kClassEvents) s.event->remove(this, s.handler);
}

// The enum's value is written unchanged, so its numbers must match the conditions in the
// animator's state machine.
void EnemyAnimationController::ChnageAnimationState(Enemy_States newState) {
  if (animatorController) animatorController->setInteger("State", static_cast<int>(newState));
}

void EnemyAnimationController::SetAnimationTrigger(std::string trigger) {
  if (animatorController) animatorController->setTrigger(trigger);
}

void EnemyAnimationController::ChangeAnimationController(engine::AnimatorControllerRef controller) {
  if (animatorController) animatorController->setController(std::move(controller));
}

// The speed applies to the whole animator and is not reset by ChnageAnimationState().
void EnemyAnimationController::setAnimationSpeed(float speed) {
  if (animatorController) animatorController->speed = speed;
}

void EnemyAnimationController::restetRotations() { resetModelRotation(1); }

// Turns the model back to zero rotation relative to its parent, so it faces the way the adult's
// object does. A model turned 90 degrees at a waypoint, for instance, swings back to 0 over
// `seconds`.
void EnemyAnimationController::resetModelRotation(float seconds) {
  if (Obj) engine::tweens(engine()).rotate(*Obj, engine::Vec3{0, 0, 0}, seconds, engine::Space::Local);
}

// Applies the settings of the waypoint just reached: its animation first, then whether the adult
// looks for the child there.
void EnemyAnimationController::OnStop() {
  WayPointMovement* patrol = Neighbor.get();
  if (!patrol) return;
  // The handler depends on nextLocation still naming the reached waypoint when the event fires;
  // advancing it earlier would apply the next point's settings.
  const int index = patrol->nextLocation;
  // With four waypoints only 0 to 3 pass; -1 or 4 leaves the animation and the relays as they
  // were.
  if (index < 0 || index >= static_cast<int>(patrol->wayPointsData.size())) return;
  WayPoint* w = patrol->wayPointsData[index].get();
  if (!w) return;
  ChnageAnimationState(w->animationToPlay);
  // A no-detection point silences two relays, the adult's own and the one tagged "alert". If both
  // are the same relay, the second call leaves it in the same state.
  if (w->playerDetection == Enemy_States_Detection::notDetect) {
    if (alerComp) alerComp->StopLookingForTarget();
    if (engine::SceneObject* tagged = engine().findWithTag("alert"))
      if (auto* relay = tagged->getComponent<AlertComponent>()) relay->StopLookingForTarget();
  } else if (alerComp) {
    // Any other detection value turns on the adult's own relay only.
    alerComp->StartLookingForTarget();
  }
}

void EnemyAnimationController::OnMoveStart() {
  bool ghost = false;
  // The gait comes from the patrol of the adult tagged as the enemy, not from Neighbor; if none is
  // found, the adult walks.
  if (engine::SceneObject* enemy = engine().findWithTag(Constant::TAG::ENEMY))
    if (auto* patrol = enemy->getComponent<WayPointMovement>()) ghost = patrol->isGhost;
  ChnageAnimationState(ghost ? Enemy_States::Run : Enemy_States::Walk);
  // A waypoint pose may have left the model turned, so it is straightened while the adult sets
  // off.
  restetRotations();
}

void EnemyAnimationController::ChangeHairColor() {
  if (dyedHair) dyedHair->setActive(true);
  ChnageAnimationState(Enemy_States::Run);
  // A quicker turn than the one second used by restetRotations(), as the adult breaks straight
  // into a run.
  resetModelRotation(0.3f);
}

void EnemyAnimationController::describe(engine::TypeBuilder<EnemyAnimationController>& t) {
  t.field("animatorController", &Controller::animatorController)
      .required()
      .field("Neighbor", &Controller::Neighbor)
      .required()
      .field("Obj", &Controller::Obj)
      .required()
      .field("alerComp", &Controller::alerComp)
      .field("dyedHair", &Controller::dyedHair)
      .op("SetAnimationTrigger", &Controller::SetAnimationTrigger)
      .op("restetRotations", &Controller::restetRotations)
      .op("SetDestination", &Controller::SetDestination);
}
