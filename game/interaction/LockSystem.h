// Switches on one of its locks, chosen at random, when the level starts.
#pragma once

#include <vector>

#include "engine/core/Component.h"

class LockSystem : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> Locks;

  void start() override;
  static void describe(engine::TypeBuilder<LockSystem>& t) { t.field("Locks", &LockSystem::Locks); }
};
