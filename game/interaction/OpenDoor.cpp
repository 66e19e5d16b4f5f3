/*
 * Opens the door for adults by keeping a list of who is inside and how many volumes each one is
 * in. Entering and leaving change the counts, and update() drops adults who vanished without an
 * exit. The door closes only when that list is empty, and doorValue keeps a swing from being
 * started twice. start() must run before any swing, because both poses are worked out from the
 * shut angles it stores.
 */
#include "game/interaction/OpenDoor.h"

#include <algorithm>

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

void OpenDoor::start() {
  // The scene has the leaves shut, or open by the amount of a swing when it says the door is open.
  const engine::Vec3 opened{0, doorValue == 1 ? kOpenDegrees : 0, 0};
  // Takes the open swing back out to get the shut angle. With doorValue 1, a left leaf standing at
  // -90 gives -90 + 90 = 0, and a right leaf at 90 gives 90 - 90 = 0.
  if (leftDoor) leftShut_ = leftDoor->transform().localEulerAngles() + opened;
  if (RightDoor) rightShut_ = RightDoor->transform().localEulerAngles() - opened;
}

void OpenDoor::swing(bool open) {
  engine::Tweens& tw = engine::tweens(engine());
  const engine::Vec3 turn{0, open ? kOpenDegrees : 0, 0};
  // The leaves turn in opposite directions: from shut angles of 0, the left goes to -90 and the
  // right to 90.
  if (leftDoor) tw.rotate(*leftDoor, leftShut_ - turn, kSwingSeconds, engine::Space::Local);
  if (RightDoor) tw.rotate(*RightDoor, rightShut_ + turn, kSwingSeconds, engine::Space::Local);
}

void OpenDoor::DoorTrigger() { swing(true); }
void OpenDoor::DoorTriggerClose() { swing(false); }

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
  engine::SceneObject& who = other.gameObject();
  if (!who.compareTag(Constant::TAG::ENEMY)) return;
  auto it = std::find_if(inside_.begin(), inside_.end(), [&](const auto& e) { return e.first == &who; });
  // Two overlapping volumes bring the count to 2. Leaving one makes it 1 and she stays listed;
  // leaving the other makes it 0 and removes her.
  if (it == inside_.end()) inside_.emplace_back(&who, 1);
  else ++it->second;
  if (doorValue != 1) DoorTriggerNeighbour();
}

void OpenDoor::onTriggerExit(engine::Collider& other) {
  engine::SceneObject& who = other.gameObject();
  auto it = std::find_if(inside_.begin(), inside_.end(), [&](const auto& e) { return e.first == &who; });
  // No tag test is needed here, since whoever was not let in by onTriggerEnter() is not in the
  // list.
  if (it == inside_.end()) return;
  if (--it->second <= 0) inside_.erase(it);
  closeWhenClear();
}

// An adult switched off or taken out of the scene inside a volume leaves it without an exit.
void OpenDoor::update() {
  if (inside_.empty()) return;
  // Drops the whole entry, whatever its count, because the missing exits will not come.
  std::erase_if(inside_, [](const auto& e) { return !e.first || !e.first->activeInHierarchy(); });
  closeWhenClear();
}

void OpenDoor::closeWhenClear() {
  // A door that starts open with nobody inside stays open, as this runs only after somebody was
  // listed.
  if (inside_.empty() && doorValue == 1) DoorTriggerCloseNeighbour();
}
