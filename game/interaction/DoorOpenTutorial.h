// Marks the tutorial level's first door in scene data; it has no behaviour of its own.
#pragma once

#include "engine/core/Component.h"

class DoorOpenTutorial : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<DoorOpenTutorial>&) {}
};

