// The game-play overlay's controller: it holds every in-game overlay and runs the level-end
// sequences (win, fail, pause), freezing the child and the adults and showing the outcome screen.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "game/core/Constant.h"

class DoorManual;
class MouseLook2;
class NeighbourController;
namespace engine {
class Text;
}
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
  engine::Ref<engine::SceneObject> pipButton;  // the picture-in-picture view's toggle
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

  // ---- Tutorial overlays (HUDTutorial.cpp) --------------------------------------------------
  // The lessons' overlays, shown and hidden by the tutorial volumes along the way. Those that
  // stop game time (TutorialPanel, hideTutorial; the radar and map lessons below) leave it
  // stopped until the operation that closes them sets it going again.
  engine::Ref<engine::SceneObject> hideTutorial;             // how to hide; stops time
  engine::Ref<engine::SceneObject> tutorialHideButton;       // the hide lesson's own button
  engine::Ref<engine::SceneObject> RotateTutorialScreen;     // look around
  engine::Ref<engine::SceneObject> joyStickControl;          // hidden during the look-around lesson
  engine::Ref<engine::SceneObject> forwardJoystickTutorial;  // walk forward
  engine::Ref<engine::SceneObject> backwardJoystickControl;  // walk backward

  void ShowTutorialPanel();
  void CloseTutorialPanel();  // the general panel's own close: time goes on
  void EnableHideTutorialPanel();
  void DisableHideTutorialPanelUpdated();
  void DisableHideTutorialPanel();
  void ShowRotateTutorialScreen();
  void HideRotateTutorialScreen();
  void ShowForwardTutorialScreen();
  void HideForwardTutorialScreen();
  void ShowBackwardTutorial();
  void HideBackwardTutorial();
  void HideRunTutorial();
  void Value();
  void ShowTutorialHideButton();
  static void describeTutorial(engine::TypeBuilder<HUD>& t);
  static void checkTutorial(const HUD& hud, std::vector<std::string>& problems);

  // ---- Power-ups, the beeper and the rewarded offer (HUDPowerUps.cpp) -------------------------
  // The adult a power-up acts on is the nearest of Mom and Dad that is out, chosen at each press;
  // invisibility hides the child from every adult.
  static constexpr float STUN_RANGE = 10;
  static constexpr float STUN_TIME = 5;
  static constexpr float INVISIBLE_TIME = 10;
  engine::Ref<engine::SceneObject> player;
  engine::Ref<engine::SceneObject> neighbor;
  engine::Ref<NeighbourController> neighborCtrl;
  engine::Ref<engine::SceneObject> neighborAnim;
  bool isInvisible = false;
  bool isStunned = false;
  engine::Ref<engine::Text> stunTextCounter;
  engine::Ref<engine::Text> invisibleTextCounter;
  engine::Ref<engine::SceneObject> StunGunTutorial;
  engine::Ref<engine::SceneObject> RunTutorial;
  engine::Ref<engine::SceneObject> rewardedPanel;
  int rewardedKey = 0;  // the offer's power-up: 0 none, 1 invisibility, 2 stun gun
  engine::Ref<engine::SceneObject> beeper;
  engine::Ref<engine::SceneObject> powerUpNote;  // a short line: out of range, a reward granted or not
  engine::Ref<engine::Text> powerUpNoteText;

  void Stunned();
  void StartMovement();
  void Invisible();
  void Appear();
  void Distract();
  void ShowBeeper();
  void HideBeeper();
  void showStunGunTutorial();
  void hideStunGunTutorial();
  void StunRewardedVideo();
  void InvisibleRewardedVideo();
  void ShowRewardedVideoEvent();
  void ShowRewardedPanel();
  void HideRewardedPanel();
  void GameOverReward();
  // The charge labels show the saved counters.
  void showCharges();
  void note(const std::string& text);
  void HideNote();
  // The nearest adult that is out, or null; also points neighbor, neighborCtrl and neighborAnim at it.
  NeighbourController* pickAdult();

  // The radar and map lessons (the volumes RadarTutorial and MapTutorial open them): cards beside
  // play that close by their button or by themselves.
  engine::Ref<engine::SceneObject> RadarTutorial;
  engine::Ref<engine::SceneObject> mapTutorial;
  void showRadarTutorial();
  void HideRadarTutorial();  // the radar lesson's close control
  void EnableMapTutorial();
  void DisableMapTutorial();

  // "won", "failed" (the fail sequence has run) or "none".
  const char* outcome() const;

  void awake() override;
  void onEnable() override;
  void onDisable() override;

  static void describe(engine::TypeBuilder<HUD>& t);
  static void describeInteraction(engine::TypeBuilder<HUD>& t);
  static void describePowerUps(engine::TypeBuilder<HUD>& t);

 private:
  engine::Routine ResetJoystick();
  void hideControls();
  void freezePlayer();
  void onFocusLost();
  void openPause(bool withAd);
  bool failing_ = false;
  // Power-ups: the stunned adult (StartMovement wakes that one), the reward a video grants.
  void giveControlsBack();
  engine::Routine BeeperBlink();
  void rewardVideoDone(int result);  // an Adds::RewardResult
  engine::Ref<NeighbourController> stunnedAdult_;
};
