/*
 * Runs the child in two ways that share the controller's movementSpeed. A held button or key goes
 * through onDown and onUp, which switch speed, camera animation and sound together and set
 * isSprint. PlayerSprint is a timed toggle that uses onSprint instead. Energy is handled apart
 * from both: fixedUpdate starts an energyStep on each tick, which reads isSprint to drain or
 * refill the bar.
 */
#include "game/player/Sprint.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "game/audio/SoundManager.h"
#include "game/core/Constant.h"
#include "game/player/Controller3DExample.h"
#include "game/ui/hud/HUD.h"

void Sprint::describe(engine::TypeBuilder<Sprint>& t) {
  t.field("waitTime", &Sprint::waitTime)
      .field("runningSpeed", &Sprint::runningSpeed)
      .field("walkingSpeed", &Sprint::walkingSpeed)
      .field("controller", &Sprint::controller)
      .required()
      .field("eneryFiller", &Sprint::eneryFiller)
      .required()
      .field("cameraController", &Sprint::cameraController)
      .required()
      .field("isSprintTutorial", &Sprint::isSprintTutorial)
      .field("alert", &Sprint::alert)
      .op("onDown", &Sprint::onDown)
      .op("onUp", &Sprint::onUp)
      .op("PlayerSprint", &Sprint::PlayerSprint)
      .op("DisableTutorial", &Sprint::DisableTutorial);
}

void Sprint::start() {
  controller->isSprint = false;
  soundObject = engine().findObjectOfType<SoundManager>();
}

void Sprint::update() {
  const engine::Input* input = engine().service<engine::Input>();
  if (!input) return;
  if (input->getActionDown("sprint")) onDown();
  if (input->getActionUp("sprint")) onUp();
}

void Sprint::setButtonSound(bool on) {
  if (auto* source = getComponent<engine::AudioSource>()) source->setEnabled(on);
}

void Sprint::onDown() {
  engine().time().timeScale = 1;
  if (isSprintTutorial) {
    // Restart the hint animation of the tutorial's dummy button.
    if (!gameObject().children().empty()) {
      engine::SceneObject* hint = gameObject().children().front();
      hint->setActive(false);
      hint->setActive(true);
    }
    return;
  }
  DisableTutorial();
  // An empty bar refuses the run, though the tutorial hint has been hidden by now.
  if (!(eneryFiller->fillAmount() > 0)) return;
  cameraController->setBool("Sprint", true);
  if (soundObject) soundObject->PlaySingle(soundObject->RUNNING);
  setButtonSound(true);
  controller->isSprint = true;
  controller->movementSpeed = 9;
}

void Sprint::onUp() {
  // The dummy button started no run, so there is nothing to end.
  if (isSprintTutorial) return;
  cameraController->setBool("Sprint", false);
  if (soundObject) soundObject->StopSound(SoundManager::SoundEfect::RUNNING);
  setButtonSound(false);
  controller->isSprint = false;
  controller->movementSpeed = 3;
}

void Sprint::DisableTutorial() {
  if (engine::SceneObject* hud = engine().findWithTag(Constant::TAG::HUD))
    if (auto* h = hud->getComponent<HUD>()) h->HideRunTutorial();
}

// The first call starts the run and schedules the second, which finds onSprint set and returns to
// walking after waitTime seconds.
void Sprint::PlayerSprint() {
  if (!onSprint) {
    controller->movementSpeed = runningSpeed;
    onSprint = true;
    invoke("PlayerSprint", waitTime);
  } else {
    controller->movementSpeed = walkingSpeed;
    onSprint = false;
  }
}

void Sprint::fixedUpdate() { startRoutine(energyStep()); }

engine::Routine Sprint::energyStep() {
  // Steps started during a timed sprint leave the bar as it is.
  if (onSprint) co_return;
  co_await engine::wait(0.2);
  if (!eneryFiller || !controller) co_return;
  // Each step lands 0.2 seconds after its tick, but the steps overlap, so the bar still changes
  // once per tick: draining from 1 takes about 143 steps (1 / 0.007), refilling from 0 takes 200.
  eneryFiller->setFillAmount(eneryFiller->fillAmount() + (controller->isSprint ? -0.007f : 0.005f));
  if (eneryFiller->fillAmount() == 0) controller->isSprint = false;
}
