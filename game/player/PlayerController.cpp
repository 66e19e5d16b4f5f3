/*
 * Reacts to the trigger volumes the child enters and leaves by comparing their tags: it shows and
 * hides prompts, runs lessons and keeps the key and safe-zone state. Lesson screens go through the
 * HUD component. The rotation lesson spans several calls: onTriggerEnter stores the view angles
 * and sets tutorial, update compares the live view against them, and MovementRegain follows one
 * second after the turn.
 */
#include "game/player/PlayerController.h"

#include <cmath>
#include <string>

#include "engine/physics/Collider.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"
#include "game/ui/hud/HUD.h"

void PlayerController::describe(engine::TypeBuilder<PlayerController>& t) {
  t.field("inSafeZone", &PlayerController::inSafeZone)
      .field("doorBtn", &PlayerController::doorBtn)
      .field("coffeText", &PlayerController::coffeText)
      .field("keyValue", &PlayerController::keyValue)
      .field("hideTutorialValue", &PlayerController::hideTutorialValue)
      .field("Hud", &PlayerController::Hud)
      .field("playerCamObject", &PlayerController::playerCamObject)
      .op("MovementRegain", &PlayerController::MovementRegain);
}

// TutorialVolume checks scene tags with this, so a new rule in onTriggerEnter also needs its tag
// in kVolumeTags.
bool PlayerController::knowsTag(std::string_view tag) {
  for (const char* known : kVolumeTags)
    if (tag == known) return true;
  return false;
}

float PlayerController::AngleInRad(engine::Vec3 vec1, engine::Vec3 vec2) {
  return std::atan2(vec2.y - vec1.y, vec2.x - vec1.x);
}

void PlayerController::start() {
  // References set in scene data win; the tag search fills in empty ones.
  if (!Hud) Hud = engine().findWithTag(Constant::TAG::HUD);
  if (!playerCamObject) playerCamObject = engine().findWithTag(Constant::TAG::PLAYER_CAM);
}

// Null when there is no HUD, so callers test the result.
HUD* PlayerController::hud() const { return Hud ? Hud->getComponent<HUD>() : nullptr; }

engine::Vec3 PlayerController::rigAngles() const {
  return playerCamObject ? playerCamObject->transform().eulerAngles() : engine::Vec3{};
}

void PlayerController::MovementRegain() {
  if (HUD* h = hud()) h->PlayerMovementSpeedRegain();
}

// The rotation tutorial ends once the view has turned sideways far enough.
void PlayerController::update() {
  if (!tutorial) return;
  float angle = AngleInRad(rigAngles(), currentRotation);
  // The angle runs from the live view to the stored one. With pitch unchanged, a yaw 30 degrees
  // higher gives atan2(-30, 0), about -1.57, and ends the lesson; 30 degrees lower gives 1.57,
  // which counts only while CheckRoutine is false. An unmoved view gives 0.
  if (angle < -1.5f || (angle > 1.5f && !CheckRoutine)) {
    tutorial = false;
    if (HUD* h = hud()) h->HideRotateTutorialScreen();
    Constant::LogDesignEvent("Tutorial:Step4");
    CheckRoutine = true;
    // Speed comes back a second after the lesson screen is hidden, through the op registered under
    // this name.
    invoke("MovementRegain", 1);
  }
}

void PlayerController::onTriggerEnter(engine::Collider& other) {
  engine::SceneObject& volume = other.gameObject();
  HUD* h = hud();
  // On level 1 the turn and forward lessons show even when the preferences say they were seen.
  const bool tutorialLevel = Constant::CurrLevel == 1;
  if (volume.compareTag("RotateTutorial") && (PreferenceManager::getRotateTutorialValue() == 0 || tutorialLevel)) {
    if (h) h->ShowRotateTutorialScreen();
    tutorial = true;
    if (h) h->PlayerMovementZeroSpeed();
    currentRotation = rigAngles();
    // With its collider off, the volume cannot start the lesson again.
    other.setEnabled(false);
    PreferenceManager::setRotateTutorialValue(1);
  }
  if (volume.compareTag("ForwardTutorial") && (PreferenceManager::getForwardTutorialValue() == 0 || tutorialLevel)) {
    if (h) h->ShowForwardTutorialScreen();
    currentRotation = rigAngles();
    other.setEnabled(false);
    PreferenceManager::setForwardTutorialValue(1);
  }
  if (volume.compareTag("HideBackwardTutorial")) {
    volume.setActive(false);
    if (h) h->HideBackwardTutorial();
    Constant::LogDesignEvent("Tutorial:Step6");
    currentRotation = rigAngles();
  }
  if (volume.compareTag("HideForwardTutorial")) {
    volume.setActive(false);
    if (h) h->HideForwardTutorialScreen();
    Constant::LogDesignEvent("Tutorial:Step1");
  }
  if (volume.compareTag("HideTutorial") && PreferenceManager::getHideTutorialPlayed() == 0) {
    if (h) h->EnableHideTutorialPanel();
    hideTutorialValue = 1;
    other.setEnabled(false);
    HideTutorial = true;
    engine().log().write("Hide Tutorial has been done" + std::to_string(hideTutorialValue));
    PreferenceManager::setHideTutorialPlayed();
  }
  if (volume.compareTag("SearchingObject")) {
    if (h) h->ShowPickingBtn();
    engine().log().write("Required Searching");
  }
  // Tested on entry alone: a child who gets the key while already inside the door volume has to
  // enter again to see the button.
  if (volume.compareTag("door") && keyValue == 1 && doorBtn) doorBtn->setActive(true);
  if (volume.compareTag("key")) {
    volume.setActive(false);
    keyValue = 1;
  }
  if (volume.compareTag("kitchen") && coffeText) coffeText->setActive(true);
  if (volume.compareTag(Constant::TAG::DISABLESIGHT)) inSafeZone = true;
}

void PlayerController::onTriggerExit(engine::Collider& other) {
  engine::SceneObject& volume = other.gameObject();
  if (volume.compareTag("door") && doorBtn) doorBtn->setActive(false);
  if (volume.compareTag("kitchen") && coffeText) coffeText->setActive(false);
  if (volume.compareTag(Constant::TAG::DISABLESIGHT)) inSafeZone = false;
}
