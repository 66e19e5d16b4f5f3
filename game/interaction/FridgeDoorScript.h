// Marks the kitchen fridge in scene data; the fridge's behaviour is OpenFridge.
#pragma once

#include "engine/core/Component.h"

class FridgeDoorScript : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<FridgeDoorScript>&) {}
};
