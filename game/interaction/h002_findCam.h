// A label that always faces the main camera.
#pragma once

#include "engine/core/Component.h"

class h002_findCam : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> Target;  // the main camera, found at start

  void start() override;
  void update() override;

  static void describe(engine::TypeBuilder<h002_findCam>&) {}
};
