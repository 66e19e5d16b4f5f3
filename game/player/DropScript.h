// A drop that falls for two seconds once an animation event lets it go (the bottle-mixing prank).
#pragma once

#include "engine/core/Engine.h"

class DropScript : public engine::Component {
 public:
  static constexpr float kFallSpeed = 2;    // units per second along the drop's own down axis
  static constexpr float kFallSeconds = 2;

  engine::Ref<engine::SceneObject> drop;
  bool dropCont = false;  // falling

  void DropFalling();
  void StopFalling();

  void update() override;

  static void describe(engine::TypeBuilder<DropScript>& t);
};
