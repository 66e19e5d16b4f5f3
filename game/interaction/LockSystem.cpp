/*
 * Activates one randomly picked lock; an empty list or entry changes nothing.
 */
#include "game/interaction/LockSystem.h"

#include "engine/core/Engine.h"

void LockSystem::start() {
  if (Locks.empty()) return;
  auto& lock = Locks[static_cast<std::size_t>(engine().random().range(0, static_cast<int>(Locks.size())))];
  if (lock) lock->setActive(true);
}
