// Asks the engine for a fixed frame rate as soon as the object is created.
#pragma once

#include "engine/core/Component.h"

class TargetFrameRate : public engine::Component {
 public:
  int FrameRate = 60;

  void awake() override;
  static void describe(engine::TypeBuilder<TargetFrameRate>& t) { t.field("FrameRate", &TargetFrameRate::FrameRate); }
};
