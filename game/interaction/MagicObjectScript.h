// A curious object that reacts to a tap on it in the 3D view: it writes its line to the log and
// plays its own sound.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

class MagicObjectScript : public engine::Component {
 public:
  static constexpr const char* kTappedLine = "Magic object tapped";

  void onPointerClick() override;
  static void describe(engine::TypeBuilder<MagicObjectScript>&) {}
};
