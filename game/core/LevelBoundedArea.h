// Locks doors in the first four levels of the first episode: the doors listed for the saved
// current level (1 to 4) answer every opening with the lock pop-up.
#pragma once

#include <vector>

#include "engine/core/Engine.h"

class LevelBoundedArea : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> doorsGameObjects;   // level 1
  std::vector<engine::Ref<engine::SceneObject>> doorsGameObjects2;  // level 2
  std::vector<engine::Ref<engine::SceneObject>> doorsGameObjects3;  // level 3
  std::vector<engine::Ref<engine::SceneObject>> doorsGameObjects4;  // level 4

  void start() override;

  static void describe(engine::TypeBuilder<LevelBoundedArea>& t);
};
