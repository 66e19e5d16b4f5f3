// Keeps its object (a cut-scene camera) turned towards a target every frame.
#pragma once

#include "engine/core/Component.h"

class LookTowardsMomCin : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;

  void lateUpdate() override;
  static void describe(engine::TypeBuilder<LookTowardsMomCin>& t);
};
