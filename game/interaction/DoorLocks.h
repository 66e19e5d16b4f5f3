// Locks a random number of the level's doors: at start it switches on n of its lock objects,
// minlockedDoor <= n < maxlockedDoor, each picked at random from those not yet picked.
#pragma once

#include <vector>

#include "engine/core/Component.h"

class DoorLocks : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> doorLocks;
  int minlockedDoor = 0;
  int maxlockedDoor = 0;

  void start() override;
  static void describe(engine::TypeBuilder<DoorLocks>& t);
};
