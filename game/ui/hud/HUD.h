// The game-play overlay's controller: it holds every in-game overlay and runs the level-end
// sequences (win, fail, pause), freezing the child and the adults and showing the outcome screen.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "game/core/Constant.h"

class DoorManual;
class MouseLook2;
class OpenDoorByKey;
class SoundManager;

class HUD : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> CNControlCamera;
  engine::Ref<engine::SceneObject> LevelWinScreen;
  engine::Ref<engine::SceneObject> LevelFailScreen;
  engine::Ref<engine::SceneObject> PauseScreen;
  engine::Ref<engine::SceneObject> HUDITems;
  engine::Ref<engine::SceneObject> Assistant;
  engine::Ref<engine::SceneObject> waitingBg;
  engine::Ref<engine::SceneObject> joyStick;
  engine::Ref<MouseLook2> playerCam;
  bool isLevelWon = false;
  bool isLevelCompleted = false;
  engine::Ref<engine::SceneObject> rateUsPanel;
  engine::Ref<engine::SceneObject> MomObj;
  engine::Ref<engine::SceneObject> DadObj;
  engine::Ref<SoundManager> soundMgr;
  engine::Ref<engine::SceneObject> flash;
  engine::Ref<engine::SceneObject> HintMod;
  engine::Ref<engine::SceneObject> pauseBtn;
  std::vector<engine::Ref<engine::SceneObject>> hudElements;
  int resetTries = 0;
  static inline BasicCallBack ThrowObjectByForce;

  // Win, fail, pause.
  void ShowLevelWin();
  void ShowLevelCompleteAfterDelay();
  void HideLevelComplete();
  void LevelFailed(float delay);
  void showLevelFailPopup();
  void OnPausePressed();
  // Freezing and restoring.
  void disableCountrols();
  void DisablePlayerControls();
  void EnableControls();
  void disbaleAllOtherCamera();
  void enableAllOtherCamera();
  // Cut-scenes.
  void DisableHudElements();
  void EnableHudElements();
  void EnableHint();
  void EnablePauseBtn();
  // Rotate tutorial walking lock.
  void PlayerMovementZeroSpeed();
  void PlayerMovementSpeedRegain();
  void ShowWaitingBg();
  void HideWaitingBg();
  void RateUsButtonPressed();
  void HideRateUsPanel();
  void ShowAssistant();
  void ThrowObject();
  // The tutorial screens' overlays come with the tutorial panels; the child's tutorial volumes,
  // the run button and the hide logic already ask for them.
  void HideRunTutorial();
  void ShowRotateTutorialScreen();
  void HideRotateTutorialScreen();
  void ShowForwardTutorialScreen();
  void HideForwardTutorialScreen();
  void HideBackwardTutorial();
  void EnableHideTutorialPanel();
  void DisableHideTutorialPanelUpdated();
  // The pick button comes with the collectable objects.
  void ShowPickingBtn();

  // ---- Usable objects and doors (HUDInteraction.cpp) -----------------------------------------
  engine::Ref<engine::SceneObject> Collectable;  // the collectable the collect control takes
  engine::Ref<engine::SceneObject> TutorialPanel;
  engine::Ref<engine::SceneObject> pickBtn;
  engine::Ref<engine::SceneObject> doorOpenButton;
  engine::Ref<engine::SceneObject> doorCloseButton;
  engine::Ref<DoorManual> currentDoor;  // the door the door buttons act on
  engine::Ref<engine::SceneObject> dooropenTutorialBtn;
  engine::Ref<engine::SceneObject> DoorOpenTutorialPanel;
  bool doorTutorial = false;  // the level-1 door tutorial has been closed
  engine::Ref<engine::SceneObject> doorCloseBtn;
  engine::Ref<engine::SceneObject> doorlockPopUp;
  engine::Ref<engine::SceneObject> doorUnlockPopUp;
  engine::Ref<engine::SceneObject> keyUnlockBtn;
  engine::Ref<OpenDoorByKey> currDoorLock;  // the lock the unlock button acts on

  // The collect control: the designated collectable flies to the child and is collected.
  void OnCollect(bool isTutorial);
  void OnCollect() { OnCollect(false); }
  engine::Routine CollectObject(engine::Ref<engine::SceneObject> collectObj);
  void HidePickBtn();
  void OnDestroyTap() {}
  void DestroyDestructableObject(engine::Ref<engine::SceneObject>) {}
  // The door buttons follow the door whose volume the child stands in.
  void showDoorOpenButton(DoorManual* pCurrDoor);
  void showDoorCloseButton(DoorManual* pCurrDoor);
  void hideDoorButton(DoorManual* pCurrDoor);
  void DoorOpenPressed();
  void showDoorOpenTutorial();
  void hideDoorOpenTutorial();
  void ShowDoorlockPopUp();
  void HideDoorlockrPopUp();
  void HideDoorUnlockrPopUp() {}
  // The unlock button follows the lock whose volume the child stands in.
  void EnableUnlockKeyBtn(OpenDoorByKey* mKeyDoor);
  void DisableUnlockKeyBtn(OpenDoorByKey* mKeyDoor);
  void UnlockDoorThroughKey();
  void ShowDoorCloseBtn();
  void HideDoorCloseBtn();
  void ShowOpenBtn();
  void ShowCloseBtn();

  // "won", "failed" (the fail sequence has run) or "none".
  const char* outcome() const;

  void awake() override;
  void onEnable() override;
  void onDisable() override;

  static void describe(engine::TypeBuilder<HUD>& t);
  static void describeInteraction(engine::TypeBuilder<HUD>& t);

 private:
  engine::Routine ResetJoystick();
  void hideControls();
  void freezePlayer();
  void onFocusLost();
  void openPause(bool withAd);
  bool failing_ = false;
};
