// The hide state of the child and the inventory of collected keys and mission objects, on the
// object tagged "Manager". It also gives the controls back when the assistant's briefing closes
// and makes the back key press pause.
//
// The hide button works for every press: the game's own hides and unhides leave it armed (scene
// data or an animation may hold ActionCompleted false during a transition), and every way out of
// hiding (the button, the hide lesson's last step, ChangeState(UNHIDE)) gives
// back what hiding took: walking, the child's colliders, the head-bob, the overlay and the
// background volume.
//
// Hiding takes the child's body out of rays as well as switching off the camera rig's collider:
// an adult's sight ray aims at the body, so a hidden child is not seen even when the adult walks
// right past its spot.
#pragma once

#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"

namespace engine {
class Animator;
}  // namespace engine
class SoundManager;

class GameManagerScript : public engine::Component {
 public:
  enum class GameState { HIDE = 0, UNHIDE = 1 };
  static constexpr float kHiddenVolume = 0.5f;
  static constexpr float kUnhiddenVolume = 0.05f;
  static constexpr float kWalkingSpeed = 3;
  static constexpr const char* kHiddenText = "Enemy is around so be careful";
  static constexpr const char* kHideWord = "HIDE";
  static constexpr const char* kUnhideWord = "LEAVE";

  engine::Ref<engine::SceneObject> player;    // carries the child's walking
  engine::Ref<engine::SceneObject> neighbor;  // carries the adult's alert relay
  engine::Ref<engine::SceneObject> camObject; // the camera rig; the parent of "MainCamera" when left empty
  engine::Ref<engine::SceneObject> HUD;
  engine::Ref<engine::SceneObject> insideComponent;  // shown while not hidden
  engine::Ref<engine::SceneObject> joyStick;
  engine::Ref<engine::SceneObject> HintMod;
  engine::Ref<engine::Image> hideBtn;
  engine::Sprite hide, unHide;  // the button's pictures offering to hide and to unhide
  engine::Ref<engine::Text> hideBtnLabel;  // the button's word, which follows its picture
  engine::Ref<engine::Text> HideText;
  engine::Ref<engine::SceneObject> hideMode;  // overlay shown while hidden
  engine::Ref<engine::AudioSource> bgSound;
  engine::Ref<engine::Animator> bobbing;      // the head-bob
  engine::Ref<SoundManager> soundMgr;
  std::map<int, bool> DoorKeys;
  bool ActionCompleted = true;  // a hide press is acted on only while true
  bool clicked = false;         // hidden by a hide press
  bool tutorialBasedHide = false;
  engine::Vec3 previousPosition;
  engine::Vec3 movingPosition;
  GameState currentGameState = GameState::HIDE;
  GameState previousGameState = GameState::HIDE;
  float timer = 7;

  bool hasKey(int keyId) const;
  void AddKeyToInventory(int keyId);
  // The hide button: hides the child, or brings it out of hiding.
  void HidePlayer();
  void UnHideTutorial();
  void ChangeState(GameState state);
  GameState GetCurrentGameState() const { return currentGameState; }
  GameState GetPreviousGameState() const { return previousGameState; }
  void SetPreviousGameState(GameState state) { previousGameState = state; }
  void SetGameState(GameState state);
  void UNHIDE() { clicked = false; }
  void GetPosition(engine::Vec3 position) { movingPosition = position; }
  void CinematicEnd();
  void OpenDoor() {}

  void start() override;
  void update() override;
  void onEnable() override;
  void onDisable() override;

  static void describe(engine::TypeBuilder<GameManagerScript>& t);

 private:
  void startLooking(bool looking);
  void setHideButtonOffer(bool offerUnhide);  // picture and word of the hide button
  // The camera rig's collider off and the child's body out of rays while hidden.
  void setChildColliders(bool on);
  // Gives back what the hide press took; does nothing when the child was not frozen by hiding.
  void giveBackAfterHiding();
  bool frozenByHiding_ = false;
  int childLayer_ = 0;  // the body's layer before it hid
};
