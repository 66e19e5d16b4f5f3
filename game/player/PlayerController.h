// The child's own trigger reactions: the tutorial steps and prompts met on the way through the
// house, and the "DisableSight" safe zones in which the adults cannot spot the child.
#pragma once

#include <string_view>

#include "engine/core/Engine.h"

class HUD;

class PlayerController : public engine::Component {
 public:
  bool inSafeZone = true;  // the child cannot be spotted; true until it first leaves a safe zone
  engine::Ref<engine::SceneObject> doorBtn;    // shown at a "door" volume once a key was touched
  engine::Ref<engine::SceneObject> coffeText;  // prompt shown inside the "kitchen" volume
  int keyValue = 0;           // 1 once a "key" volume was touched; never back to 0 in a level
  int hideTutorialValue = 0;  // 1 while the hide tutorial waits for the child to unhide
  engine::Ref<engine::SceneObject> Hud;
  engine::Ref<engine::SceneObject> playerCamObject;
  bool tutorial = false;      // the rotation tutorial is running
  bool CheckRoutine = false;  // the rotation tutorial was ended by a turn
  bool HideTutorial = false;
  engine::Vec3 currentRotation;  // camera-rig Euler angles when a tutorial volume was entered

  // The volume tags the child reacts to (one rule each).
  static constexpr const char* kVolumeTags[] = {"RotateTutorial", "ForwardTutorial", "HideBackwardTutorial",
                                                "HideForwardTutorial", "HideTutorial", "SearchingObject",
                                                "door", "key", "kitchen", "DisableSight"};
  static bool knowsTag(std::string_view tag);

  // The angle, in radians, of the step from vec1 to vec2 seen in their x and y components.
  static float AngleInRad(engine::Vec3 vec1, engine::Vec3 vec2);
  void MovementRegain();

  void start() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<PlayerController>& t);

 private:
  HUD* hud() const;
  engine::Vec3 rigAngles() const;
};
