// A double door that the adults push open on their way in and shut on their way back.
#pragma once

#include "engine/core/Component.h"

class OpenDoor : public engine::Component {
 public:
  static constexpr float kSwingSeconds = 1;

  engine::Ref<engine::SceneObject> leftDoor;
  engine::Ref<engine::SceneObject> RightDoor;
  int doorValue = 0;  // 0 closed, 1 open

  // The turns alone, without the log line or the flag.
  void DoorTrigger();
  void DoorTriggerClose();
  // What an adult walking in does: close an open door, open a closed one.
  void DoorTriggerNeighbour();
  void DoorTriggerCloseNeighbour();

  void onTriggerEnter(engine::Collider& other) override;
  static void describe(engine::TypeBuilder<OpenDoor>& t);

 private:
  void turn(float leftDegrees);
};
