// The assistant who briefs each level: the mission paragraph is typed out while the opening
// flight shows the house; when the opening ends (skipped, flown or the panel closed) the pause
// button and the joystick appear and play begins. During play the HUD's assistant button
// reopens the panel with the whole paragraph.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"
#include "game/core/Constant.h"

class CameraWayPointMovement;

class Assistant : public engine::Component {
 public:
  static inline BasicCallBack Active;  // the panel was closed

  engine::Ref<CameraWayPointMovement> CineCam;
  engine::Ref<engine::Text> instruction;
  // A scene's own briefing (the lab's), told instead of the episode's level briefing when set.
  std::string briefing;
  engine::Ref<engine::SceneObject> Panel;
  engine::Ref<engine::Text> timer;
  bool startMovement = false;
  bool skipped = false;  // the player skipped the opening (read by what plays after it)
  engine::Ref<engine::SceneObject> pauseObject;
  engine::Ref<engine::SceneObject> skipBtn;
  engine::Ref<engine::SceneObject> joyStick;
  engine::Ref<engine::SceneObject> mainCameraObject;
  engine::Ref<engine::SceneObject> closeBtn;

  static constexpr float kSecondsPerCharacter = 0.05f;
  static constexpr float kWalkingSpeed = 3;

  void ShowAssistant();
  void Skip();
  void onCloseTap();
  void showPanel();
  void hidePanel();
  void OnStop();
  void OnMoveStart() { hidePanel(); }
  void bindEvent() {}
  void DisablePlayer() {}

  // The paragraph of the level being played; "" for a level the tables have no text for.
  std::string currentText() const;

  void awake() override;
  void update() override;
  void onDisable() override;
  static void describe(engine::TypeBuilder<Assistant>& t);

 private:
  engine::Routine showTextTypewriter();
  // Play begins: the pause button and joystick appear and the assistant goes away.
  void handOver();
  // While the briefing is up the child stands still and the play controls are away.
  void holdPlay(bool hold);
};
