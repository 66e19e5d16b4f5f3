/*
 * Runs the child's hiding and also keeps the door keys, passes the back press on to the pause menu
 * and brings the controls back after a cinematic. HidePlayer is a toggle on the shared flag
 * AlertComponent::hidePlayer: clear, it hides the child; set, it reveals it. Hiding marks the
 * child as frozen, and giveBackAfterHiding lifts that freeze once, whichever of HidePlayer,
 * UnHideTutorial or ChangeState ends it. The adult's search is stopped and restarted through the
 * AlertComponent on `neighbor`.
 */
#include "game/core/GameManagerScript.h"

#include "engine/anim/Animation.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/audio/SoundManager.h"
#include "game/core/Constant.h"
#include "game/enemy/AlertComponent.h"
#include "game/enemy/WayPointMovement.h"
#include "game/player/Controller3DExample.h"
#include "game/player/PlayerCheck.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/Assistant.h"
#include "game/ui/hud/HUD.h"

namespace {

void show(const engine::Ref<engine::SceneObject>& o, bool visible) {
  if (o) o->setActive(visible);
}

const char* stateName(GameManagerScript::GameState s) {
  return s == GameManagerScript::GameState::HIDE ? "HIDE" : "UNHIDE";
}

}  // namespace

void GameManagerScript::describe(engine::TypeBuilder<GameManagerScript>& t) {
  t.field("player", &GameManagerScript::player)
      .required()
      .field("neighbor", &GameManagerScript::neighbor)
      .required()
      .field("camObject", &GameManagerScript::camObject)
      .field("HUD", &GameManagerScript::HUD)
      .required()
      .field("insideComponent", &GameManagerScript::insideComponent)
      .field("joyStick", &GameManagerScript::joyStick)
      .required()
      .field("HintMod", &GameManagerScript::HintMod)
      .field("hideBtn", &GameManagerScript::hideBtn)
      .required()
      .field("hideBtnLabel", &GameManagerScript::hideBtnLabel)
      .field("hide", &GameManagerScript::hide)
      .field("unHide", &GameManagerScript::unHide)
      .field("HideText", &GameManagerScript::HideText)
      .field("hideMode", &GameManagerScript::hideMode)
      .field("bgSound", &GameManagerScript::bgSound)
      .field("bobbing", &GameManagerScript::bobbing)
      .field("ActionCompleted", &GameManagerScript::ActionCompleted)
      .field("timer", &GameManagerScript::timer)
      .op("HidePlayer", &GameManagerScript::HidePlayer)
      .op("UnHideTutorial", &GameManagerScript::UnHideTutorial)
      .op("UNHIDE", &GameManagerScript::UNHIDE)
      .op("CinematicEnd", &GameManagerScript::CinematicEnd)
      .op("OpenDoor", &GameManagerScript::OpenDoor);
}

// With no camObject set in the scene, the parent of the object tagged MainCamera stands in. Key 0
// is added at once, so hasKey(0) is true from the start.
void GameManagerScript::start() {
  if (!camObject)
    if (engine::SceneObject* camera = engine().findWithTag("MainCamera")) camObject = camera->parent();
  soundMgr = engine().findObjectOfType<SoundManager>();
  AddKeyToInventory(0);
}

// Added on enable and removed on disable as a pair, so the event does not call a component that is
// switched off.
void GameManagerScript::onEnable() { Assistant::Active.add(this, &GameManagerScript::CinematicEnd); }
void GameManagerScript::onDisable() { Assistant::Active.remove(this, &GameManagerScript::CinematicEnd); }

void GameManagerScript::update() {
  auto* input = engine().service<engine::Input>();
  if (!input || !input->backPressed() || !HUD) return;
  // The member HUD hides the class of the same name, hence the leading colons.
  if (auto* hud = HUD->getComponent<::HUD>()) hud->OnPausePressed();
}

bool GameManagerScript::hasKey(int keyId) const { return DoorKeys.count(keyId) > 0; }

// Adding a key already held changes nothing; hasKey looks at its presence, not at the stored
// value.
void GameManagerScript::AddKeyToInventory(int keyId) { DoorKeys.emplace(keyId, true); }

void GameManagerScript::CinematicEnd() {
  show(HUD, true);
  show(joyStick, true);
  show(HintMod, true);
}

// EpisodeSet may replace `neighbor` with the "Relay" child of its own adult before play. The
// AlertComponent has to sit on that very object, otherwise the call does nothing.
void GameManagerScript::startLooking(bool looking) {
  if (!neighbor) return;
  if (auto* alert = neighbor->getComponent<AlertComponent>()) {
    if (looking) alert->StartLookingForTarget();
    else alert->StopLookingForTarget();
  }
}

// The button names the next action, not the present state: offerUnhide is true while the child is
// hidden.
void GameManagerScript::setHideButtonOffer(bool offerUnhide) {
  if (hideBtn) hideBtn->sprite = offerUnhide ? unHide : hide;
  if (hideBtnLabel) hideBtnLabel->text = offerUnhide ? kUnhideWord : kHideWord;
}

void GameManagerScript::setChildColliders(bool on) {
  if (camObject)
    if (auto* box = camObject->getComponent<engine::BoxCollider>()) box->setEnabled(on);
  // The body stays a collider (it still stands in its hiding spot's volume); rays pass it.
  if (!player) return;
  // The old layer is saved only on the first switch-off. From layer 8, off saves 8; a second off
  // is skipped, so the ignore layer does not overwrite it; on then restores 8.
  if (!on && player->layer() != engine::ignoreRaycastLayer) {
    childLayer_ = player->layer();
    player->setLayer(engine::ignoreRaycastLayer);
  } else if (on && player->layer() == engine::ignoreRaycastLayer) {
    player->setLayer(childLayer_);
  }
}

// Nothing toggles until ActionCompleted is true. The reveal half returns early, so the code after
// it is the hiding half.
void GameManagerScript::HidePlayer() {
  show(joyStick, false);
  if (!ActionCompleted) return;

  if (AlertComponent::hidePlayer) {
    if (HUD)
      if (auto* hum = HUD->getComponent<engine::AudioSource>()) hum->setEnabled(false);
    show(insideComponent, true);
    // The joystick was hidden at the top of this call, so coming out shows the HUD's one again.
    if (engine::SceneObject* hudObject = engine().findWithTag(Constant::TAG::HUD))
      if (auto* hud = hudObject->getComponent<::HUD>()) show(hud->joyStick, true);
    if (engine::SceneObject* check = engine().findWithTag("hidePos"))
      if (auto* playerCheck = check->getComponent<PlayerCheck>()) playerCheck->HideTutorialPanel();
    engine::SceneObject* child = engine().findWithTag(Constant::TAG::PLAYER);
    auto* lesson = child ? child->getComponent<PlayerController>() : nullptr;
    // During the hiding lesson the reveal goes through UnHideTutorial, which also closes the
    // lesson's panel and does the rest of the work, hence the early return.
    if (lesson && lesson->hideTutorialValue == 1) {
      tutorialBasedHide = true;
      UnHideTutorial();
      return;
    }
    setHideButtonOffer(false);
    AlertComponent::hidePlayer = false;
    startLooking(true);
    engine().log().write(std::string("Alert Component Value is ") + (AlertComponent::hidePlayer ? "True" : "False"));
    giveBackAfterHiding();
    return;
  }

  if (soundMgr) soundMgr->PlaySound(SoundManager::SoundEfect::HIDE);
  if (HUD)
    if (auto* hum = HUD->getComponent<engine::AudioSource>()) hum->setEnabled(true);
  if (camObject) previousPosition = camObject->transform().position();
  if (bobbing) bobbing->speed = 0;
  show(insideComponent, false);
  if (player)
    if (auto* walking = player->getComponent<Controller3DExample>()) walking->movementSpeed = 0;
  setChildColliders(false);
  // Marks that speed, colliders, bobbing and music were changed here, so that giveBackAfterHiding
  // knows there is something to undo.
  frozenByHiding_ = true;
  clicked = true;
  AlertComponent::hidePlayer = true;
  setHideButtonOffer(true);
  show(joyStick, false);
  // Stopped after the flag is set, the mirror of coming out, where the flag is cleared before the
  // search restarts.
  startLooking(false);
  if (HideText) HideText->text = kHiddenText;
  show(hideMode, true);
  if (bgSound) bgSound->setVolume(kHiddenVolume);
  // One adult is taken, the one the tag lookup returns; other adults keep their way of choosing
  // points.
  if (engine::SceneObject* adult = engine().findWithTag(Constant::TAG::ENEMY))
    if (auto* route = adult->getComponent<WayPointMovement>()) route->moveRandomInWayPoints = true;
  engine().log().write("Player Has been in hide state");
}

// Ends the hiding lesson. It can also be called by name, so it looks up the HUD and the child
// itself instead of relying on HidePlayer.
void GameManagerScript::UnHideTutorial() {
  if (engine::SceneObject* hudObject = engine().findWithTag(Constant::TAG::HUD))
    if (auto* hud = hudObject->getComponent<::HUD>()) hud->DisableHideTutorialPanelUpdated();
  setHideButtonOffer(false);
  AlertComponent::hidePlayer = false;
  // Back to 0, so the next reveal takes HidePlayer's ordinary path.
  if (engine::SceneObject* child = engine().findWithTag(Constant::TAG::PLAYER))
    if (auto* lesson = child->getComponent<PlayerController>()) lesson->hideTutorialValue = 0;
  startLooking(true);
  engine().log().write(std::string("Alert Component Value is ") + (AlertComponent::hidePlayer ? "True" : "False"));
  giveBackAfterHiding();
}

// Does its work once per freeze: the mark is cleared first, and a second call, or one after a hide
// that froze nothing, returns at once.
void GameManagerScript::giveBackAfterHiding() {
  if (!frozenByHiding_) return;
  frozenByHiding_ = false;
  if (HUD)
    if (auto* hum = HUD->getComponent<engine::AudioSource>()) hum->setEnabled(false);
  show(insideComponent, true);
  // Speed goes back to the fixed kWalkingSpeed, not to the value it had before hiding.
  if (player)
    if (auto* walking = player->getComponent<Controller3DExample>()) walking->movementSpeed = kWalkingSpeed;
  setChildColliders(true);
  if (bobbing) bobbing->speed = 1;
  show(hideMode, false);
  if (bgSound) bgSound->setVolume(kUnhiddenVolume);
}

// Setting the same state twice makes the previous state equal the current one: HIDE, then HIDE
// again, leaves both at HIDE.
void GameManagerScript::SetGameState(GameState state) {
  previousGameState = currentGameState;
  currentGameState = state;
}

// Forces a state instead of toggling it. UNHIDE also lifts a freeze left by HidePlayer.
void GameManagerScript::ChangeState(GameState state) {
  engine().log().write(std::string("ChangeState:: ") + stateName(state));
  SetGameState(state);
  if (state == GameState::UNHIDE) {
    setHideButtonOffer(false);
    AlertComponent::hidePlayer = false;
    clicked = false;
    show(joyStick, true);
    startLooking(true);
    giveBackAfterHiding();
  } else {
    // Sets the flag, button and search but freezes nothing: speed, colliders and music stay as
    // they are, and a later UNHIDE has nothing to give back unless HidePlayer had frozen the
    // child.
    AlertComponent::hidePlayer = true;
    setHideButtonOffer(true);
    clicked = true;
    show(joyStick, false);
    startLooking(false);
  }
}
