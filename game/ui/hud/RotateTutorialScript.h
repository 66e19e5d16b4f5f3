// Marks the look-around lesson's objects in scene data; it has no behaviour of its own.
#pragma once

#include "engine/core/Component.h"

class RotateTutorialScript : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<RotateTutorialScript>&) {}
};
