#include "game/interaction/OpenDoor.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/core/Constant.h"

void OpenDoor::describe(engine::TypeBuilder<OpenDoor>& t) {
  t.field("leftDoor", &OpenDoor::leftDoor)
      .required()
      .field("RightDoor", &OpenDoor::RightDoor)
      .required()
      .field("doorValue", &OpenDoor::doorValue)
      .op("DoorTrigger", &OpenDoor::DoorTrigger)
      .op("DoorTriggerClose", &OpenDoor::DoorTriggerClose)
      .op("DoorTriggerNeighbour", &OpenDoor::DoorTriggerNeighbour)
      .op("DoorTriggerCloseNeighbour", &OpenDoor::DoorTriggerCloseNeighbour);
}

void OpenDoor::turn(float leftDegrees) {
  engine::Tweens& tw = engine::tweens(engine());
  if (leftDoor) tw.rotateBy(*leftDoor, {0, leftDegrees, 0}, kSwingSeconds);
  if (RightDoor) tw.rotateBy(*RightDoor, {0, -leftDegrees, 0}, kSwingSeconds);
}

void OpenDoor::DoorTrigger() { turn(-90); }
void OpenDoor::DoorTriggerClose() { turn(90); }

void OpenDoor::DoorTriggerNeighbour() {
  engine().log().write("OPening the door");
  DoorTrigger();
  doorValue = 1;
}

void OpenDoor::DoorTriggerCloseNeighbour() {
  engine().log().write("Closing the door");
  DoorTriggerClose();
  doorValue = 0;
}

void OpenDoor::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::ENEMY)) return;
  if (doorValue == 1) DoorTriggerCloseNeighbour();
  else DoorTriggerNeighbour();
}
