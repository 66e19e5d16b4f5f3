// The start-up scene's only behaviour: go straight on to the main menu.
#pragma once

#include "engine/core/Engine.h"

class Splash : public engine::Component {
 public:
  bool deletePref = false;  // kept for scene data; nothing reads it

  void start() override;
  static void describe(engine::TypeBuilder<Splash>& t) { t.field("deletePref", &Splash::deletePref); }
};
