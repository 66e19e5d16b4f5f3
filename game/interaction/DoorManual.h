// A door of the house that the child opens and closes with the HUD's door buttons. While the
// child's camera body stands in the door's trigger volume the HUD shows an open or a close
// button for this door; pressing it swings, slides or lifts the leaves with a tween and plays
// the door sounds. A locked door (isClosedDoor) answers every attempt with the lock pop-up; a
// key door (key) offers no buttons of its own and is opened through its lock (OpenDoorByKey).
// The adults' doorway volumes (EnemyDoorInteraction) share isOpen with it.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
}
class HUD;
class SoundManager;

class DoorManual : public engine::Component {
 public:
  static constexpr float kSwingSeconds = 1;
  static constexpr float kMainGateSeconds = 5;
  static constexpr float kSlideOffset = 1.3f;
  static constexpr float kLockPopUpSeconds = 2;

  engine::Ref<HUD> mHud;                      // found at start (tag "HUD")
  bool isOpen = false;
  engine::Ref<engine::SceneObject> doorPivot;   // the leaf (or hinge) that moves
  engine::Ref<engine::SceneObject> doorPivot2;  // a second leaf moving the opposite way
  engine::Ref<engine::Collider> doorCollider;   // the blocking collider
  engine::Ref<SoundManager> soundObject;        // found at start
  bool key = false;           // opened only through a lock: the volume offers no buttons
  bool isClosedDoor = false;  // locked for the level
  bool isSliding = false;
  float position = 0;
  bool isFridge = false;
  bool isMainGate = false;
  bool isBathroom = false;

  virtual void OpenDoor(bool openedWithKey);
  void InterActDoor();
  void CloseDoor();
  void DoorTutorialOpen(engine::SceneObject& pivot);
  void DisableDoorPopUp();
  void enableDoorCollider();
  void ShowTutorialPanel();
  bool IsOpenDoor() const { return isOpen; }

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<DoorManual>& t);
};

// The fridge: its door opens like a door and shows the cake inside.
class OpenFridge : public DoorManual {
 public:
  engine::Ref<engine::SceneObject> cake;

  void OpenDoor(bool openedWithKey) override;
  static void describe(engine::TypeBuilder<OpenFridge>& t);
};
