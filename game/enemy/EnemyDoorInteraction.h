// The doorway volume of a door the adults pass: an adult ("Enemy") or a secondary character
// ("NPC") walking in swings or slides the door open, walking out closes it again. The door's
// open state is its DoorManual's isOpen, shared with the child's door buttons: a door the child
// opened is not opened again, and is closed when the adult leaves. A fridge door has no state
// and answers every entry and exit. An adult still inside a doorway whose door was shut (by the
// child, or by another adult walking out first) opens it again: nobody walks through a shut leaf.
#pragma once

#include "engine/core/Component.h"

class DoorManual;

class EnemyDoorInteraction : public engine::Component {
 public:
  static constexpr float kSwingSeconds = 1;
  static constexpr float kSlideOffset = 1.3f;

  engine::Ref<DoorManual> doorObj;
  engine::Ref<engine::SceneObject> doorPivot;   // leaf turned +90, panel slid to +1.3, or the fridge door
  engine::Ref<engine::SceneObject> doorPivot2;  // leaf turned -90, or panel slid to -1.3
  bool isSlider = false;
  bool isFridge = false;

  void OpenDoor();
  void CloseDoor();
  // Slides the panels back without changing the door's state.
  void TempClose();
  void enableDoorCollider();

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  static void describe(engine::TypeBuilder<EnemyDoorInteraction>& t);
};
