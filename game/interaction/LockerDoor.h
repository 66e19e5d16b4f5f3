// A locker that swings open when the child walks up to it.
#pragma once

#include "engine/core/Component.h"

class LockerDoor : public engine::Component {
 public:
  static constexpr float kSwingSeconds = 2;

  engine::Ref<engine::SceneObject> lockerDoor;  // found at start by the name "LockerDoor"

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  static void describe(engine::TypeBuilder<LockerDoor>& t) { t.field("lockerDoor", &LockerDoor::lockerDoor); }
};
