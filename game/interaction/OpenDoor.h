// A double door that the adults push open on their way in and that swings shut behind them. Its
// volumes (one on each side of the leaves, or more) count who is in them: the leaves open when the
// first adult walks in and shut once every volume is clear again, so they never close on her.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class OpenDoor : public engine::Component {
 public:
  static constexpr float kSwingSeconds = 1;
  static constexpr float kOpenDegrees = 90;

  engine::Ref<engine::SceneObject> leftDoor;
  engine::Ref<engine::SceneObject> RightDoor;
  int doorValue = 0;  // 0 closed, 1 open

  // The turns alone, without the log line or the flag.
  void DoorTrigger();
  void DoorTriggerClose();
  // What the volumes do as the first adult comes in and the last one goes: swing, log and flag.
  void DoorTriggerNeighbour();
  void DoorTriggerCloseNeighbour();

  void start() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  static void describe(engine::TypeBuilder<OpenDoor>& t);

 private:
  // The leaves swing to their open or shut pose, not by a turn from where they are, so that a
  // door shutting before it has finished opening ends up shut.
  void swing(bool open);
  void closeWhenClear();

  engine::Vec3 leftShut_{}, rightShut_{};
  // Each adult in the volumes, with how many of them she is in (they may overlap).
  std::vector<std::pair<engine::Ref<engine::SceneObject>, int>> inside_;
};
