// A piece of the HUD that belongs to a scene object: shown while that object is, and gone with it
// (a call's progress bar on the screen while the call rings).
#pragma once

#include "engine/core/Engine.h"

class ShownWith : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> hudPiece;

  void onEnable() override { show(true); }
  void onDisable() override { show(false); }

  static void describe(engine::TypeBuilder<ShownWith>& t) { t.field("hudPiece", &ShownWith::hudPiece).required(); }

 private:
  void show(bool shown) {
    if (hudPiece) hudPiece->setActive(shown);
  }
};
