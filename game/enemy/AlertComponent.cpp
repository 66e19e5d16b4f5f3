/*
 * Keeps the looking state of one adult in `foundPlayer` and carries out the alert. Starting and
 * stopping the search only flip that flag and silence sounds, while Alert() stops the player's
 * side first and then passes the target to NController. blind() is separate from the flag, so
 * switching the search on does not restore sight.
 */
#include "game/enemy/AlertComponent.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "game/core/Constant.h"
#include "game/enemy/NeighbourController.h"
#include "game/ui/hud/HUD.h"

void AlertComponent::start() {
  // The flag is static, so one relay starting clears it for all adults.
  hidePlayer = false;
  if (engine::SceneObject* hud = engine().findWithTag(Constant::TAG::HUD)) mHUD = hud->getComponent<HUD>();
}

// Without a controller only `unseen` counts.
bool AlertComponent::blind() const { return unseen || (NController && NController->stunned); }

void AlertComponent::StartLookingForTarget() {
  engine().log().write("Startttt");
  foundPlayer = false;
  if (chaseSound) chaseSound->stop();
}

void AlertComponent::StopLookingForTarget() {
  engine().log().write("Stopppp");
  // The same value as after a real alert, so true alone does not prove that the child was seen.
  foundPlayer = true;
  if (chaseSound) chaseSound->stop();
  if (detectionSound) detectionSound->setActive(false);
}

void AlertComponent::Alert(engine::Ref<engine::SceneObject> target) {
  // An animator speed of 0 holds the camera's animation at its current pose.
  if (engine::SceneObject* camera = engine().findWithTag("MainCamera"))
    if (auto* animator = camera->getComponent<engine::Animator>()) animator->speed = 0;
  foundPlayer = true;
  if (mHUD) mHUD->DisablePlayerControls();
  // This mutes the player's own audio source without stopping it.
  if (engine::SceneObject* player = engine().findWithTag(Constant::TAG::PLAYER))
    if (auto* voice = player->getComponent<engine::AudioSource>()) voice->setVolume(0);
  if (detectionSound) detectionSound->setActive(true);
  // The chase is heard from its first step: the adult's shout as it sets off.
  PlayChaseSound();
  // The relay only forwards the target; the pursuit itself belongs to the controller.
  if (NController) NController->Alert(target);
}

void AlertComponent::PlayChaseSound() {
  if (chaseSound) chaseSound->play();
}

void AlertComponent::playFootStepSound() {
  if (footSteps) footSteps->play();
}

void AlertComponent::describe(engine::TypeBuilder<AlertComponent>& t) {
  t.field("NController", &AlertComponent::NController)
      .required()
      .field("footSteps", &AlertComponent::footSteps)
      .field("chaseSound", &AlertComponent::chaseSound)
      .field("detectionSound", &AlertComponent::detectionSound)
      .op("StartLookingForTarget", &AlertComponent::StartLookingForTarget)
      .op("StopLookingForTarget", &AlertComponent::StopLookingForTarget)
      .op("PlayChaseSound", &AlertComponent::PlayChaseSound)
      .op("playFootStepSound", &AlertComponent::playFootStepSound);
}
