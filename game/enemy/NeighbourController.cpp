/*
 * Runs an adult's chase from the alert to the catch or the escape, and hands the adult back to its
 * WayPointMovement when a chase is called off. Alert sets Target and isAlert and starts chase(), a
 * routine that loops while isAlert holds; a catch, an escape or EndChase clears the flag. The
 * patrol reads the same flag and makes no move while it is set, so it must be false by the time a
 * restarted route takes its next step. A stun leaves the flag alone and works by disabling the
 * agent and the animator.
 */
#include "game/enemy/NeighbourController.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/audio/SoundManager.h"
#include "game/enemy/AlertComponent.h"
#include "game/enemy/EnemyAnimationController.h"
#include "game/enemy/FindHud.h"
#include "game/enemy/LineOfSight.h"
#include "game/enemy/WayPointMovement.h"
#include "game/player/Controller3DExample.h"

namespace {

// Takes empty references, so callers need not test for a camera or sound object that the scene
// left out.
void setShown(const engine::Ref<engine::SceneObject>& o, bool shown) {
  if (o) o->setActive(shown);
}

}  // namespace

void NeighbourController::start() {
  // Emptied first, so that the list holds only what this search finds.
  BGsound.clear();
  for (engine::SceneObject* o : engine().findAllWithTag("BGsound")) BGsound.emplace_back(o);
  soundMgr = engine().findObjectOfType<SoundManager>();
  if (!AnimationController) AnimationController = getComponent<EnemyAnimationController>();
  if (!NavAgent) NavAgent = getComponent<engine::NavMeshAgent>();
}

WayPointMovement* NeighbourController::patrol() const { return getComponent<WayPointMovement>(); }

// ---------------------------------------------------------------------------------------------
// Chase and catch

void NeighbourController::Alert(engine::Ref<engine::SceneObject> pTarget) {
  // A repeated alert is ignored while a chase runs: neither the target nor the routine changes,
  // and OnAlert is not raised again.
  if (isAlert) return;
  Target = pTarget;
  isAlert = true;
  if (WayPointMovement* route = patrol()) route->setEnabled(false);
  OnAlert.raise();
  if (AnimationController) AnimationController->ChnageAnimationState(Enemy_States::Run);
  StartChasing();
}

void NeighbourController::StartChasing() {
  // Stopping the old routine first keeps a single loop steering the agent, even when an earlier
  // chase is still in its last wait.
  stopRoutine(chasing_);
  chasing_ = startRoutine(chase());
}

// Halts the steering only: isAlert and Target stay as they were, so the patrol still counts the
// adult as alerted. EndChase clears both.
void NeighbourController::StopChasing() {
  setShown(neighborCam, true);
  stopRoutine(chasing_);
}

engine::Routine NeighbourController::chase() {
  while (isAlert) {
    setShown(neighborCam, false);
    if (Target) {
      const engine::Vec3 goal = Target->transform().position();
      if (NavAgent) {
        NavAgent->speed = CHASE_SPEED;
        // A stun disables the agent but not this loop; the test skips the order meanwhile, and the
        // chase picks up again after recovery.
        if (NavAgent->enabled()) NavAgent->setDestination(goal);
      }
      engine::Transform& self = transform();
      engine::Vec3 flat = goal - self.position();
      flat.y = 0;
      // Height is dropped so that the adult turns without tilting, and a child straight above or
      // below leaves no direction to turn to.
      if (flat.length() > 1e-4f)
        self.setRotation(engine::Quat::slerp(self.rotation(), engine::Quat::lookRotation(flat), time().deltaTime));
      // This distance does include height: a child 1.2 units away and 1 unit up is about 1.56 off,
      // beyond the 1.5 limit.
      if (engine::Vec3::distance(self.position(), goal) <= CATCH_DISTANCE) catchTarget();
    }
    co_await engine::wait(CHASE_STEP);
  }
}

void NeighbourController::catchTarget() {
  if (bossDialogue) bossDialogue->play();
  for (auto& sound : BGsound) setShown(sound, false);
  LineOfSight::frameCaughtShot(engine(), myLineOfSight && myLineOfSight->isMom, gameObject());
  // Ends chase() at its next loop test, after one more 0.2 s wait. Target is kept, because
  // onLevelFailed looks for the child's controller on it.
  isAlert = false;
  HUD* hud = findHud(engine());
  if (hud && !hud->isLevelWon) onLevelFailed();
}

void NeighbourController::onLevelFailed() {
  if (stunned) return;
  if (AnimationController) AnimationController->ChnageAnimationState(Enemy_States::LevelEndYelling);
  if (playerCam) {
    engine::Vec3 toCam = playerCam->transform().position() - transform().position();
    if (std::abs(toCam.x) + std::abs(toCam.z) > 1e-4f) {
      engine::Vec3 euler = transform().eulerAngles();
      // The yaw is measured from +z towards +x: a camera at offset (1, 0) in x and z gives 90
      // degrees, one at (0, 1) gives 0. Only y changes, so the adult's tilt stays.
      euler.y = std::atan2(toCam.x, toCam.z) * engine::mathf::rad2deg;
      transform().setEulerAngles(euler);
    }
  }
  if (NavAgent) NavAgent->setEnabled(false);
  if (HUD* hud = findHud(engine())) hud->LevelFailed(FAIL_DELAY);
  Controller3DExample* child = Target ? Target->getComponent<Controller3DExample>() : nullptr;
  // With no chase on, Target is empty and the child's controller is sought in the whole scene
  // instead.
  if (!Target) child = engine().findObjectOfType<Controller3DExample>();
  if (child) child->isActive = false;
}

void NeighbourController::onPlayerEscapeTheRange() {
  isAlert = false;
  setShown(neighborCam, true);
  Target = nullptr;
  if (NavAgent) NavAgent->stoppingDistance = PATROL_STOPPING_DISTANCE;
  if (WayPointMovement* route = patrol()) {
    route->setEnabled(true);
    route->redowayPointsMovement();
  }
  if (alert) alert->StartLookingForTarget();
  // Replaces the last chase destination, so the adult waits where it is during the 5 seconds
  // before the route moves on.
  standStill();
}

void NeighbourController::onTargetActive() {
  WayPointMovement* route = patrol();
  // The second-to-last entry needs a route of two or more; with fewer, the unsigned size() - 2
  // would wrap round to a huge index.
  if (!route || route->wayPointsData.size() < 2) return;
  const engine::Ref<WayPoint> kept = route->wayPointsData[route->wayPointsData.size() - 2];
  // A route A, B, C, D becomes C, C, C, C, so whichever index the patrol picks next leads to C.
  for (auto& entry : route->wayPointsData) entry = kept;
}

void NeighbourController::standStill() {
  if (NavAgent && NavAgent->enabled()) NavAgent->setDestination(transform().position());
}

// With the wait the route resumes after 5 seconds and raises OnWayPointReached; without it, the
// next move is due at once.
void NeighbourController::backToPatrol(bool withWait) {
  WayPointMovement* route = patrol();
  if (!route) return;
  route->setEnabled(true);
  if (withWait)
    route->redowayPointsMovement();
  else
    route->redowayPointsMovementWithoutWait();
}

// ---------------------------------------------------------------------------------------------
// Power-ups

void NeighbourController::Stun() {
  if (NavAgent) NavAgent->setEnabled(false);
  if (auto* animator = getComponent<engine::Animator>()) animator->setEnabled(false);
  if (alert) alert->StopLookingForTarget();
  stunned = true;
}

void NeighbourController::RecoverFromStun() {
  stunned = false;
  if (NavAgent) NavAgent->setEnabled(true);
  if (auto* animator = getComponent<engine::Animator>()) animator->setEnabled(true);
  // Must follow the enabling of the agent, since standStill ignores a disabled one.
  standStill();
  if (WayPointMovement* route = patrol()) route->redowayPointsMovementWithoutWait();
  if (alert) alert->StartLookingForTarget();
}

void NeighbourController::LoseSight() {
  if (alert) {
    alert->StopLookingForTarget();
    alert->unseen = true;
  }
  // The looking stops in either case, but an adult that was not chasing keeps to its route
  // undisturbed.
  if (!EndChase()) return;
  standStill();
  backToPatrol(true);
}

void NeighbourController::RegainSight() {
  if (!alert) return;
  alert->unseen = false;
  alert->StartLookingForTarget();
}

// Alert switched the route component off and this leaves it off, so a caller that wants the patrol
// back must enable it, as LoseSight does through backToPatrol.
bool NeighbourController::EndChase() {
  if (!isAlert) return false;
  isAlert = false;
  Target = nullptr;
  setShown(neighborCam, true);
  stopRoutine(chasing_);
  if (NavAgent) NavAgent->stoppingDistance = PATROL_STOPPING_DISTANCE;
  return true;
}

void NeighbourController::Distracted() { backToPatrol(true); }

// ---------------------------------------------------------------------------------------------

void NeighbourController::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::DOOR)) return;
  // Looked up again in case start() found no sound manager in the scene.
  if (!soundMgr) soundMgr = engine().findObjectOfType<SoundManager>();
  if (soundMgr) soundMgr->PlaySound(SoundManager::SoundEfect::DOOR_OPEN);
}

void NeighbourController::describe(engine::TypeBuilder<NeighbourController>& t) {
  t.field("myLineOfSight", &NeighbourController::myLineOfSight)
      .field("NavAgent", &NeighbourController::NavAgent)
      .field("AnimationController", &NeighbourController::AnimationController)
      .field("playerCam", &NeighbourController::playerCam)
      .field("alert", &NeighbourController::alert)
      .field("secondaryCamera", &NeighbourController::secondaryCamera)
      .field("neighborCam", &NeighbourController::neighborCam)
      .field("bossDialogue", &NeighbourController::bossDialogue)
      .required()
      .op("onLevelFailed", &NeighbourController::onLevelFailed)
      .op("StartChasing", &NeighbourController::StartChasing)
      .op("StopChasing", &NeighbourController::StopChasing)
      .op("onPlayerEscapeTheRange", &NeighbourController::onPlayerEscapeTheRange)
      .op("onTargetActive", &NeighbourController::onTargetActive)
      .op("Stun", &NeighbourController::Stun)
      .op("RecoverFromStun", &NeighbourController::RecoverFromStun)
      .op("LoseSight", &NeighbourController::LoseSight)
      .op("RegainSight", &NeighbourController::RegainSight)
      .op("Distracted", &NeighbourController::Distracted);
}

// OnAlert is shared by all adults and outlives each of them, so its subscribers have to be dropped
// explicitly.
void NeighbourController::resetStatics() { OnAlert.clear(); }
