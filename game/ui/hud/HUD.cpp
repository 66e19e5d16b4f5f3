/*
 * Turns wins, losses and pauses into switches on the overlay objects and into a freeze of the
 * child and the adults. A win goes from ShowLevelWin to ShowLevelCompleteAfterDelay; a loss goes
 * from LevelFailed, which freezes play at once, to showLevelFailPopup after a delay. isLevelWon,
 * isLevelCompleted and the fail card's own active state settle which outcome stands when both come
 * close together. EnableControls sets movement going again after a freeze.
 */
#include "game/ui/hud/HUD.h"

#include "engine/anim/Animation.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "game/ads/Adds.h"
#include "game/core/LevelComplete.h"
#include "game/ui/menu/RateUsPrompt.h"
#include "game/audio/SoundManager.h"
#include "game/core/PreferenceManager.h"
#include "game/enemy/WayPointMovement.h"
#include "game/player/Controller3DExample.h"
#include "game/player/MouseLook2.h"
#include "game/ui/hud/Assistant.h"

namespace {

// An unset reference is passed over, so callers can switch optional overlays without testing them
// first.
void show(const engine::Ref<engine::SceneObject>& o, bool visible) {
  if (o) o->setActive(visible);
}

// Looked up by tag at each call and not kept; null when there is no tagged object or it lacks the
// controller, and the callers then skip the child's part.
Controller3DExample* theChild(engine::Engine& e) {
  engine::SceneObject* p = e.findWithTag(Constant::TAG::PLAYER);
  return p ? p->getComponent<Controller3DExample>() : nullptr;
}

void setAgentEnabled(const engine::Ref<engine::SceneObject>& adult, bool enabled) {
  if (!adult) return;
  if (auto* agent = adult->getComponent<engine::NavMeshAgent>()) agent->setEnabled(enabled);
}

void stopHeadBob(Controller3DExample& p) {
  if (p.mainCamera)
    if (auto* anim = p.mainCamera->getComponent<engine::Animator>()) anim->setEnabled(false);
}

}  // namespace

// The op name "showLevelFailPopup" is also the string LevelFailed hands to invoke, so the two have
// to change together.
void HUD::describe(engine::TypeBuilder<HUD>& t) {
  t.field("CNControlCamera", &HUD::CNControlCamera)
      .field("LevelWinScreen", &HUD::LevelWinScreen)
      .required()
      .field("LevelFailScreen", &HUD::LevelFailScreen)
      .required()
      .field("PauseScreen", &HUD::PauseScreen)
      .required()
      .field("HUDITems", &HUD::HUDITems)
      .required()
      .field("Assistant", &HUD::Assistant)
      .field("waitingBg", &HUD::waitingBg)
      .field("joyStick", &HUD::joyStick)
      .required()
      .field("playerCam", &HUD::playerCam)
      .field("isLevelWon", &HUD::isLevelWon)
      .field("isLevelCompleted", &HUD::isLevelCompleted)
      .field("rateUsPanel", &HUD::rateUsPanel)
      .field("MomObj", &HUD::MomObj)
      .required()
      .field("DadObj", &HUD::DadObj)
      .required()
      .field("flash", &HUD::flash)
      .field("HintMod", &HUD::HintMod)
      .required()
      .field("pauseBtn", &HUD::pauseBtn)
      .field("pipButton", &HUD::pipButton)
      .field("hudElements", &HUD::hudElements)
      .op("ShowLevelWin", &HUD::ShowLevelWin)
      .op("ShowLevelCompleteAfterDelay", &HUD::ShowLevelCompleteAfterDelay)
      .op("HideLevelComplete", &HUD::HideLevelComplete)
      .op("LevelFailed", &HUD::LevelFailed)
      .op("showLevelFailPopup", &HUD::showLevelFailPopup)
      .op("OnPausePressed", &HUD::OnPausePressed)
      .op("disableCountrols", &HUD::disableCountrols)
      .op("DisablePlayerControls", &HUD::DisablePlayerControls)
      .op("EnableControls", &HUD::EnableControls)
      .op("disbaleAllOtherCamera", &HUD::disbaleAllOtherCamera)
      .op("enableAllOtherCamera", &HUD::enableAllOtherCamera)
      .op("DisableHudElements", &HUD::DisableHudElements)
      .op("EnableHudElements", &HUD::EnableHudElements)
      .op("EnableHint", &HUD::EnableHint)
      .op("EnablePauseBtn", &HUD::EnablePauseBtn)
      .op("PlayerMovementZeroSpeed", &HUD::PlayerMovementZeroSpeed)
      .op("PlayerMovementSpeedRegain", &HUD::PlayerMovementSpeedRegain)
      .op("ShowWaitingBg", &HUD::ShowWaitingBg)
      .op("HideWaitingBg", &HUD::HideWaitingBg)
      .op("RateUsButtonPressed", &HUD::RateUsButtonPressed)
      .op("HideRateUsPanel", &HUD::HideRateUsPanel)
      .op("ShowAssistant", &HUD::ShowAssistant)
      .op("ThrowObject", &HUD::ThrowObject)
      .op("ShowPickingBtn", &HUD::ShowPickingBtn);
  // The other groups of fields and operations add themselves to the same builder, so a new one
  // belongs with its group.
  describeInteraction(t);
  describeTutorial(t);
  describePowerUps(t);
}

// ---------------------------------------------------------------------------------------------
// Start-up

void HUD::awake() {
  soundMgr = engine().findObjectOfType<SoundManager>();
  isLevelCompleted = false;
  startRoutine(ResetJoystick(), "ResetJoystick");
  // Setting this after the routine is started is in time, because ResetJoystick waits for the end
  // of the frame before it reads the counter.
  resetTries = 0;
  if (Adds::instance) {
    Adds::instance->LevelStarted();
    Adds::instance->ShowBannerAd();
  }
  showCharges();
}

// Flips the joystick once per round and starts itself again for the next. The counter lets rounds
// 0 to 3 through and stops the fifth, so there are four flips; the even number leaves the joystick
// as it began, provided its parents are active and nothing else switches it meanwhile.
engine::Routine HUD::ResetJoystick() {
  co_await engine::endOfFrame();
  if (resetTries > 3) co_return;
  if (joyStick) joyStick->setActive(!joyStick->activeInHierarchy());
  ++resetTries;
  startRoutine(ResetJoystick(), "ResetJoystick");
}

void HUD::onEnable() {
  // A phone game pauses when it goes to the background; so does a desktop window losing focus.
  if (auto* input = engine().service<engine::Input>()) input->onFocusLost.add(this, &HUD::onFocusLost);
}

// Takes off the same listener onEnable added, so a disabled HUD does not open the pause screen.
void HUD::onDisable() {
  if (auto* input = engine().service<engine::Input>()) input->onFocusLost.remove(this, &HUD::onFocusLost);
}

// Nobody looks at a window without focus (or a phone app in the background): the pause opens
// without an ad.
void HUD::onFocusLost() {
  // A pause screen that is already up is left alone.
  if (PauseScreen && !PauseScreen->activeSelf()) openPause(false);
}

// ---------------------------------------------------------------------------------------------
// Outcomes

void HUD::ShowLevelWin() {
  // Once the caught card is up the level is lost: a prank's delayed win no longer turns it round.
  if (isLevelCompleted || (LevelFailScreen && LevelFailScreen->activeSelf())) return;
  // Set before anything else so that a second call, for instance from another prank, stops at the
  // test above.
  isLevelCompleted = true;
  if (Constant::CurrEP == 2) {
    int level = PreferenceManager::getCurrentLevel();
    // In episode 2 the flash belongs to level 2 and levels 5 to 8; levels 1, 3, 4 and 9 go on
    // without it.
    if (level == 2 || (level >= 5 && level <= 8)) show(flash, true);
  }
  show(MomObj, false);
  show(DadObj, false);
  ShowLevelCompleteAfterDelay();
}

// Nothing waits in here: the freeze and the win card come at once. It is also an operation of its
// own without ShowLevelWin's tests, so it sets both win flags itself.
void HUD::ShowLevelCompleteAfterDelay() {
  isLevelWon = true;
  disableCountrols();
  show(HUDITems, false);
  show(HintMod, false);
  show(pauseBtn, false);  // nothing to pause over the win card
  show(LevelWinScreen, true);
  if (Adds::instance) Adds::instance->ShowInterstitialAd();
  isLevelCompleted = true;
  auto* card = LevelWinScreen ? LevelWinScreen->getComponent<LevelComplete>() : nullptr;
  // Without a LevelComplete on the win screen the level counts as not ending the episode.
  if (RateUsPrompt::askNow(card && card->episodeEnds())) show(rateUsPanel, true);
}

void HUD::HideLevelComplete() { show(LevelWinScreen, false); }

// Freezes play now and leaves the card for `delay` seconds later, which gives the caught shot its
// time. A win can still come in between: with a delay of 2, a ShowLevelWin after 1 second sets
// isLevelWon, and the popup then returns without showing.
void HUD::LevelFailed(float delay) {
  if (isLevelWon) return;
  failing_ = true;
  disableCountrols();
  show(HUDITems, false);
  show(HintMod, false);
  show(pauseBtn, false);  // off the caught shot and the fail card
  show(pipButton, false);
  // a lesson card left up would cover the caught shot and ask for a move the child can no longer make
  cancelInvoke("hideStunGunTutorial");
  show(StunGunTutorial, false);
  show(RunTutorial, false);
  invoke("showLevelFailPopup", delay);
}

void HUD::showLevelFailPopup() {
  // A win that came during the delay stands: a won level cannot be lost.
  if (isLevelWon) return;
  show(LevelFailScreen, true);
  if (Adds::instance) Adds::instance->ShowInterstitialAd();
}

void HUD::OnPausePressed() { openPause(true); }

// The win and fail cards take precedence, so a pause asked for while either is up is ignored.
// Unlike disableCountrols, this leaves the child's speed, the agents and the cameras as they are.
void HUD::openPause(bool withAd) {
  if ((LevelFailScreen && LevelFailScreen->activeSelf()) || (LevelWinScreen && LevelWinScreen->activeSelf())) return;
  show(joyStick, false);
  show(HintMod, false);
  show(PauseScreen, true);
  if (withAd && Adds::instance) Adds::instance->ShowInterstitialAd();
}

// The win is tested first because failing_ stays set when a win overtakes a loss during the delay.
const char* HUD::outcome() const {
  if (isLevelWon) return "won";
  return failing_ ? "failed" : "none";
}

// ---------------------------------------------------------------------------------------------
// Freezing

void HUD::hideControls() {
  show(joyStick, false);
  show(HUDITems, false);
  show(HintMod, false);
}

// The full freeze, used by both outcomes: the other cameras, both adults' agents, the child's
// walking and head bob, and the controls.
void HUD::disableCountrols() {
  Controller3DExample* p = theChild(engine());
  disbaleAllOtherCamera();
  setAgentEnabled(MomObj, false);
  setAgentEnabled(DadObj, false);
  if (p) {
    p->movementSpeed = 0;
    stopHeadBob(*p);
  }
  hideControls();
}

// Freezes the child alone: the adults' agents and the other cameras carry on, while playerCam is
// switched off, which disableCountrols does not do.
void HUD::DisablePlayerControls() {
  if (Controller3DExample* p = theChild(engine())) {
    stopHeadBob(*p);
    p->movementSpeed = 0;
  }
  if (playerCam) playerCam->setEnabled(false);
  hideControls();
}

// Restarts the adults, the child's walking and the controls. The agents must be enabled before
// resumeLeg, which needs a working agent to walk on with. Cameras that disableCountrols switched
// off are not touched here.
void HUD::EnableControls() {
  setAgentEnabled(MomObj, true);
  setAgentEnabled(DadObj, true);
  // The agents forgot their paths when they were switched off: the adults walk on.
  for (auto* adult : {&MomObj, &DadObj})
    if (*adult)
      if (auto* route = (*adult)->getComponent<WayPointMovement>()) route->resumeLeg();
  // The speed is set to a fixed 3, not to what it was before the freeze; PlayerMovementSpeedRegain
  // writes the same number, so a new walking speed has to be changed in both.
  if (Controller3DExample* p = theChild(engine())) p->movementSpeed = 3;
  show(joyStick, true);
  show(HUDITems, true);
  show(HintMod, true);
}

void HUD::disbaleAllOtherCamera() {
  // The tag test is itself the new state, so a camera tagged MainCamera is switched on as well as
  // spared.
  for (engine::Camera* camera : engine().findObjectsOfType<engine::Camera>())
    camera->gameObject().setActive(camera->gameObject().compareTag("MainCamera"));
}

void HUD::enableAllOtherCamera() {
  for (engine::Camera* camera : engine().findObjectsOfType<engine::Camera>()) camera->gameObject().setActive(true);
}

// ---------------------------------------------------------------------------------------------
// Cut-scenes, tutorials, panels

void HUD::DisableHudElements() {
  for (auto& element : hudElements) show(element, false);
}

void HUD::EnableHudElements() {
  for (auto& element : hudElements) show(element, true);
}

void HUD::EnableHint() { show(HintMod, true); }
void HUD::EnablePauseBtn() { show(pauseBtn, true); }

// The tutorial flag and the zero speed go together; PlayerMovementSpeedRegain has to follow to
// undo both.
void HUD::PlayerMovementZeroSpeed() {
  if (Controller3DExample* p = theChild(engine())) {
    p->isRotateTutorial = true;
    p->movementSpeed = 0;
  }
}

void HUD::PlayerMovementSpeedRegain() {
  if (Controller3DExample* p = theChild(engine())) {
    p->isRotateTutorial = false;
    p->movementSpeed = 3;
  }
}

void HUD::ShowWaitingBg() {
  show(HintMod, false);
  show(waitingBg, true);
}

// The hint that ShowWaitingBg hid does not come back here; that takes EnableHint or
// EnableControls.
void HUD::HideWaitingBg() { show(waitingBg, false); }

// Pressing the button records the rating as done, whereas HideRateUsPanel closes the panel without
// recording anything.
void HUD::RateUsButtonPressed() {
  show(rateUsPanel, false);
  PreferenceManager::setHasRated();
}

void HUD::HideRateUsPanel() { show(rateUsPanel, false); }

void HUD::ShowAssistant() {
  // The member named Assistant hides the class of that name inside HUD, so the component type
  // needs the leading ::.
  if (Assistant)
    if (auto* assistant = Assistant->getComponent<::Assistant>()) assistant->ShowAssistant();
}

// The HUD only announces the throw; what is thrown is up to the listeners of this static callback.
void HUD::ThrowObject() { ThrowObjectByForce.raise(); }

void HUD::ShowPickingBtn() { show(pickBtn, true); }
