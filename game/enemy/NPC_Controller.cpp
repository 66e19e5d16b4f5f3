/*
 * Runs a secondary character's reactions: a click can call the NPC patrols to the player and drop
 * a pocket object, an alert starts a chase, and a stun stops the character for a time. Alert
 * disables the patrol and starts chase, which steps until the target is caught, lost or gone, or a
 * stun begins; losing it hands control back to the patrol. isAlert and stunned gate clicks and new
 * alerts. Stunned saves the speed and animation state, which two delayed calls, NPC_Rehabilitation
 * and then Rehabilitation_2, put back.
 */
#include "game/enemy/NPC_Controller.h"

#include <iterator>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/audio/SoundManager.h"
#include "game/core/Constant.h"
#include "game/enemy/Animation_Controller.h"
#include "game/enemy/WayPointMovementNPC.h"
#include "game/ui/hud/HintManager.h"

namespace {

// The order must follow ANIMATION_STATES as registered in EnemyTypes.cpp, 0 to 8. The cast to an
// unsigned type turns a negative value into a huge one, so a single bound check gives "?" at both
// ends.
const char* stateName(ANIMATION_STATES s) {
  static const char* const names[] = {"IDLE", "WALK", "RUN", "SIT_WORK", "SIT_LAUGH", "STAND_LAUGHT",
                                      "SIT", "SIT_TALK", "Take_Flower"};
  const auto i = static_cast<std::size_t>(s);
  return i < std::size(names) ? names[i] : "?";
}

}  // namespace

void NPC_Controller::start() {
  wayPointMovement = getComponent<WayPointMovementNPC>();
  soundMgr = engine().findObjectOfType<SoundManager>();
}

void NPC_Controller::onPointerClick() {
  if (isAlert || stunned) return;
  if (gameObject().compareTag(Constant::TAG::Penelope)) AlertAllGuards();
  // Having a parent marks the object as not yet dropped: EnablePocketObj clears the parent, so
  // later clicks give no hint and no drop.
  if (PocketObject && PocketObject->parent()) {
    if (HintManager* hints = engine().findObjectOfType<HintManager>()) hints->UpdateHint();
    invoke("EnablePocketObj", POCKET_DROP_DELAY);
  }
}

void NPC_Controller::AlertAllGuards() {
  engine::SceneObject* player = engine().findWithTag(Constant::TAG::PLAYER);
  if (!player) return;
  // The position is copied once, so the patrols are all given the spot where the player stood at
  // the click.
  const engine::Vec3 point = player->transform().position();
  for (engine::SceneObject* npc : engine().findAllWithTag(Constant::TAG::NPC))
    if (auto* patrol = npc->getComponent<WayPointMovementNPC>()) patrol->Distract(point);
}

// Dropped where the character stands now; it stays there when the character walks on.
void NPC_Controller::EnablePocketObj() {
  if (!PocketObject) return;
  PocketObject->setActive(true);
  if (PocketObject->parent()) PocketObject->setParent(nullptr);
}

void NPC_Controller::Alert(engine::SceneObject* pTarget) {
  if (isAlert || stunned || !pTarget) return;
  Target = pTarget;
  isAlert = true;
  if (wayPointMovement) wayPointMovement->setEnabled(false);
  stopRoutine(chasing_);
  chasing_ = startRoutine(chase());
}

void NPC_Controller::AlertPlayer() { Alert(engine().findWithTag(Constant::TAG::PLAYER)); }

engine::Routine NPC_Controller::chase() {
  while (isAlert && !stunned && Target) {
    if (NavAgent) NavAgent->speed = CHASE_SPEED;
    setState(ANIMATION_STATES::RUN);
    const bool agentOn = NavAgent && NavAgent->isActiveAndEnabled();
    // The path walked since the last step: a path just asked for is not measured yet.
    const float pathLeft = agentOn ? NavAgent->remainingDistance() : 0;
    if (agentOn) NavAgent->setDestination(Target->transform().position());
    // Infinity is no measured length, so it doesn't count as an escape. With an escapeRange of 10,
    // a path of 12 ends the chase, while 10 or infinity lets it go on.
    if (pathLeft > escapeRange && pathLeft != std::numeric_limits<float>::infinity()) {
      co_await engine::nextFrame();
      onPlayerEscapeTheRange();
      co_await engine::wait(CHASE_STEP);
      co_return;
    }
    engine::Transform& self = transform();
    engine::Vec3 flat = Target->transform().position() - self.position();
    flat.y = 0;
    // A target straight above or below leaves a zero vector, which has no direction to look along.
    if (flat.length() > 1e-4f)
      self.setRotation(engine::Quat::slerp(self.rotation(), engine::Quat::lookRotation(flat),
                                           0.2f * time().deltaTime));
    if (engine::Vec3::distance(self.position(), Target->transform().position()) <= distanceForPlayerCatch) {
      isAlert = false;
      engine().log().write("You Caught.....");
    }
    co_await engine::wait(CHASE_STEP);
  }
}

void NPC_Controller::StopChasing() { stopRoutine(chasing_); }

void NPC_Controller::onPlayerEscapeTheRange() {
  isAlert = false;
  Target = {};
  if (wayPointMovement) {
    wayPointMovement->setEnabled(true);
    wayPointMovement->redowayPointsMovementWithWait(2);
  }
  // Its own position replaces the last chase target, so the agent doesn't keep walking towards the
  // player.
  if (NavAgent) NavAgent->setDestination(transform().position());
}

void NPC_Controller::Stunned(float stunTime) {
  if (wayPointMovement) wayPointMovement->isDeactive = true;
  // Saved before the speed is set to 0 below; the other order would bring the character back with
  // speed 0.
  if (NavAgent) NPC_rehabilate_NavAgentSpeed = NavAgent->speed;
  if (npcAnimationController) NPC_rehabilate_State = npcAnimationController->Curr_State;
  if (NavAgent) NavAgent->speed = 0;
  stunned = true;
  invoke("NPC_Rehabilitation", stunTime);
}

void NPC_Controller::NPC_Rehabilitation() {
  // The animation comes back first; stunned stays true until Rehabilitation_2, so clicks and
  // alerts are still refused during RECOVERY_DELAY.
  setState(NPC_rehabilate_State);
  invoke("Rehabilitation_2", RECOVERY_DELAY);
}

void NPC_Controller::Rehabilitation_2() {
  const ANIMATION_STATES now = npcAnimationController ? npcAnimationController->Curr_State : NPC_rehabilate_State;
  engine().log().write(std::string(stateName(NPC_rehabilate_State)) + " and " + stateName(now));
  if (NavAgent) NavAgent->speed = NPC_rehabilate_NavAgentSpeed;
  stunned = false;
  if (wayPointMovement) wayPointMovement->isDeactive = false;
}

void NPC_Controller::setState(ANIMATION_STATES state) const {
  if (npcAnimationController) npcAnimationController->ChangeAnimationState(state);
}

void NPC_Controller::describe(engine::TypeBuilder<NPC_Controller>& t) {
  t.field("NavAgent", &NPC_Controller::NavAgent)
      .field("distanceForPlayerCatch", &NPC_Controller::distanceForPlayerCatch)
      .field("escapeRange", &NPC_Controller::escapeRange)
      .field("npcAnimationController", &NPC_Controller::npcAnimationController)
      .field("PocketObject", &NPC_Controller::PocketObject)
      .op("AlertPlayer", &NPC_Controller::AlertPlayer)
      .op("StopChasing", &NPC_Controller::StopChasing)
      .op("Stunned", &NPC_Controller::Stunned)
      .op("onLevelFailed", &NPC_Controller::onLevelFailed)
      .op("NPC_Rehabilitation", &NPC_Controller::NPC_Rehabilitation)
      .op("Rehabilitation_2", &NPC_Controller::Rehabilitation_2)
      .op("AlertAllGuards", &NPC_Controller::AlertAllGuards)
      .op("EnablePocketObj", &NPC_Controller::EnablePocketObj);
}
