// The game-play overlay's controller: it holds every in-game overlay and runs the level-end
// sequences (win, fail, pause), freezing the child and the adults and showing the outcome screen.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "game/core/Constant.h"

class MouseLook2;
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
  // The run tutorial's overlay belongs to the tutorial screens; the run button asks to hide it.
  void HideRunTutorial();

  // "won", "failed" (the fail sequence has run) or "none".
  const char* outcome() const;

  void awake() override;
  void onEnable() override;
  void onDisable() override;

  static void describe(engine::TypeBuilder<HUD>& t);

 private:
  engine::Routine ResetJoystick();
  void hideControls();
  void freezePlayer();
  void onFocusLost();
  bool failing_ = false;
};
