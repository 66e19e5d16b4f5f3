// The HUD's part in using objects and doors: the collect control and its pick-up flight, the
// pick button, the door buttons that follow the door the child stands at, the lock pop-up and
// the unlock button.
#include "engine/tween/Tweens.h"
#include "game/core/Constant.h"
#include "game/interaction/DoorManual.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/OpenDoorByKey.h"
#include "game/player/MouseLook2.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HintManager.h"

namespace {

// References left unset are skipped, so a HUD without one of these controls still runs the rest of
// the method.
void show(const engine::Ref<engine::SceneObject>& o, bool visible) {
  if (o) o->setActive(visible);
}

// HintManager::UpdateHint adds one to the shared hint count, so each call here moves on to the
// next hint; an extra call would skip one.
void updateHint(engine::Engine& e) {
  if (engine::SceneObject* o = e.findWithTag(Constant::TAG::HINT))
    if (auto* hint = o->getComponent<HintManager>()) hint->UpdateHint();
}

}  // namespace

// The strings are the registered names and must be kept in step with whatever refers to them.
// OnCollect is overloaded, so the cast is needed to pick the form without parameters.
void HUD::describeInteraction(engine::TypeBuilder<HUD>& t) {
  t.field("Collectable", &HUD::Collectable)
      .field("TutorialPanel", &HUD::TutorialPanel)
      .field("pickBtn", &HUD::pickBtn)
      .field("doorOpenButton", &HUD::doorOpenButton)
      .field("doorCloseButton", &HUD::doorCloseButton)
      .field("currentDoor", &HUD::currentDoor)
      .field("dooropenTutorialBtn", &HUD::dooropenTutorialBtn)
      .field("DoorOpenTutorialPanel", &HUD::DoorOpenTutorialPanel)
      .field("doorTutorial", &HUD::doorTutorial)
      .field("doorCloseBtn", &HUD::doorCloseBtn)
      .field("doorlockPopUp", &HUD::doorlockPopUp)
      .field("doorUnlockPopUp", &HUD::doorUnlockPopUp)
      .field("keyUnlockBtn", &HUD::keyUnlockBtn)
      .field("currDoorLock", &HUD::currDoorLock)
      .op("OnCollect", static_cast<void (HUD::*)()>(&HUD::OnCollect))
      .op("HidePickBtn", &HUD::HidePickBtn)
      .op("OnDestroyTap", &HUD::OnDestroyTap)
      .op("DoorOpenPressed", &HUD::DoorOpenPressed)
      .op("showDoorOpenTutorial", &HUD::showDoorOpenTutorial)
      .op("hideDoorOpenTutorial", &HUD::hideDoorOpenTutorial)
      .op("ShowDoorlockPopUp", &HUD::ShowDoorlockPopUp)
      .op("HideDoorlockrPopUp", &HUD::HideDoorlockrPopUp)
      .op("HideDoorUnlockrPopUp", &HUD::HideDoorUnlockrPopUp)
      .op("UnlockDoorThroughKey", &HUD::UnlockDoorThroughKey)
      .op("ShowDoorCloseBtn", &HUD::ShowDoorCloseBtn)
      .op("HideDoorCloseBtn", &HUD::HideDoorCloseBtn)
      .op("ShowOpenBtn", &HUD::ShowOpenBtn)
      .op("ShowCloseBtn", &HUD::ShowCloseBtn);
}

// ---------------------------------------------------------------------------------------------
// Collecting through the collect control

void HUD::OnCollect(bool /*isTutorial*/) {
  engine().time().timeScale = 1;  // the tutorial panel offering the control stopped time
  show(TutorialPanel, false);
  if (!Collectable) Collectable = engine().findWithTag(Constant::TAG::COLLECTABLE);
  if (Collectable) startRoutine(CollectObject(Collectable), "CollectObject");
}

// Runs across frames: a rise of 0.5 units in the first half second, then a glide halfway to the
// camera; 1.5 s after the start the object is put away and the scene decides how it counts. With
// the object at (0, 1, 0) and the camera at (4, 2, 0), it glides to (2, 1.5, 0).
engine::Routine HUD::CollectObject(engine::Ref<engine::SceneObject> collectObj) {
  // An object already collected (put away at the end of its flight) is not collected again.
  if (!collectObj || !collectObj->activeInHierarchy()) co_return;
  engine::Tweens& tw = engine::tweens(engine());
  engine::Vec3 from = collectObj->transform().position();
  // Without a camera the target equals the start, so the second move just brings the object back
  // down.
  engine::Vec3 camera = playerCam ? playerCam->transform().position() : from;
  tw.moveY(*collectObj, from.y + 0.5f, 0.5f);
  co_await engine::wait(0.5f);
  // The object may be destroyed while the routine waits, so the reference is tested again after
  // each wait.
  if (!collectObj) co_return;
  tw.move(*collectObj, from + (camera - from) * 0.5f, 0.5f);
  co_await engine::wait(1);
  if (!collectObj) co_return;
  collectObj->setActive(false);
  const std::string& scene = engine().sceneName();
  if (scene == Constant::SCENE::GAME_PLAY) {
    if (auto* usable = collectObj->getComponent<Interactable>()) usable->onCollection();
  } else if (scene == Constant::SCENE::GAME_PLAY_SCIENTIST) {
    ++Constant::objectsCounter;
  }
}

void HUD::HidePickBtn() { show(pickBtn, false); }

// ---------------------------------------------------------------------------------------------
// Door buttons

void HUD::showDoorOpenButton(DoorManual* pCurrDoor) {
  // Stored before the level check, so DoorOpenPressed has a door to act on in the tutorial level
  // too.
  currentDoor = pCurrDoor;
  // Level 1 teaches the door with its own tutorial button instead.
  if (Constant::tutorialLevel()) return;
  show(doorOpenButton, true);
  show(doorCloseButton, false);
}

void HUD::showDoorCloseButton(DoorManual* pCurrDoor) {
  currentDoor = pCurrDoor;
  // Level 1 shows no door buttons at all: the door it taught stays open.
  if (Constant::tutorialLevel()) return;
  show(doorCloseButton, true);
  show(doorOpenButton, false);
}

void HUD::hideDoorButton(DoorManual* pCurrDoor) {
  // The first call in the tutorial level ends the door lesson. The flag keeps later calls from
  // advancing the hint again through hideDoorOpenTutorial.
  if (Constant::tutorialLevel() && !doorTutorial) {
    doorTutorial = true;
    hideDoorOpenTutorial();
    show(doorCloseButton, false);
  }
  // Outside the tutorial level only the door that is still current may clear the buttons. If the
  // child steps from door A to door B and B registers first, A's late call leaves B and its
  // buttons alone.
  if (currentDoor == pCurrDoor) {
    currentDoor.reset();
    show(doorOpenButton, false);
    show(doorCloseButton, false);
  } else if (Constant::tutorialLevel()) {
    show(doorCloseButton, false);
  }
}

void HUD::DoorOpenPressed() {
  if (!currentDoor) return;
  show(dooropenTutorialBtn, false);
  show(doorOpenButton, false);
  show(doorCloseBtn, false);
  show(doorCloseButton, false);
  // The buttons go down before the door acts, so one that the door puts up during this call is not
  // hidden again here.
  currentDoor->InterActDoor();
}

void HUD::showDoorOpenTutorial() {
  show(DoorOpenTutorialPanel, true);
  updateHint(engine());
}

void HUD::hideDoorOpenTutorial() {
  show(DoorOpenTutorialPanel, false);
  updateHint(engine());
}

void HUD::ShowDoorlockPopUp() { show(doorlockPopUp, true); }
void HUD::HideDoorlockrPopUp() { show(doorlockPopUp, false); }

// ---------------------------------------------------------------------------------------------
// The unlock button

void HUD::EnableUnlockKeyBtn(OpenDoorByKey* mKeyDoor) {
  currDoorLock = mKeyDoor;
  show(keyUnlockBtn, true);
}

void HUD::DisableUnlockKeyBtn(OpenDoorByKey* mKeyDoor) {
  if (currDoorLock == mKeyDoor) currDoorLock.reset();
  show(keyUnlockBtn, false);
}

void HUD::UnlockDoorThroughKey() {
  if (engine::SceneObject* keyDoor = engine().findWithTag("keyDoor")) engine().log().write(keyDoor->name());
  // OpenDoor runs only with a door set, and the button stays up when it returns false, so the
  // child can try again.
  if (currDoorLock && currDoorLock->OpenDoor()) show(keyUnlockBtn, false);
}

// ---------------------------------------------------------------------------------------------
// The older door button pair

void HUD::ShowDoorCloseBtn() { show(doorCloseBtn, true); }
void HUD::HideDoorCloseBtn() { show(doorCloseBtn, false); }

// In this pair pickBtn takes the open side; doorOpenButton and doorCloseButton are not touched.
void HUD::ShowOpenBtn() {
  show(pickBtn, true);
  show(doorCloseBtn, false);
}

void HUD::ShowCloseBtn() {
  show(pickBtn, false);
  show(doorCloseBtn, true);
}
