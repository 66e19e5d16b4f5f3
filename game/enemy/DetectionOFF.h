// Marks an object for level design; it has no behaviour of its own.
#pragma once

#include "engine/core/Component.h"

class DetectionOFF : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<DetectionOFF>&) {}
};
