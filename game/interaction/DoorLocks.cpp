/*
 * Draws lock objects without replacement from a copy of the list and activates them when the scene
 * object starts.
 */
#include "game/interaction/DoorLocks.h"

#include "engine/core/Engine.h"

void DoorLocks::describe(engine::TypeBuilder<DoorLocks>& t) {
  t.field("doorLocks", &DoorLocks::doorLocks)
      .field("minlockedDoor", &DoorLocks::minlockedDoor)
      .field("maxlockedDoor", &DoorLocks::maxlockedDoor);
}

void DoorLocks::start() {
  engine::Random& random = engine().random();
  std::vector<engine::Ref<engine::SceneObject>> remaining = doorLocks;
  int count = random.range(minlockedDoor, maxlockedDoor);
  for (int i = 0; i < count && !remaining.empty(); ++i) {
    // The upper bound is exclusive: with 3 left the index is 0, 1 or 2. An empty slot still uses
    // up a draw.
    auto pick = remaining.begin() + random.range(0, static_cast<int>(remaining.size()));
    if (*pick) (*pick)->setActive(true);
    remaining.erase(pick);
  }
}
