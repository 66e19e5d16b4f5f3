// Marks the menu's bottom button bar.
#pragma once

#include "engine/core/Component.h"

class BottumBar : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<BottumBar>&) {}
};
