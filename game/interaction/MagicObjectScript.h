// A curious object that reacts to a tap on it in the 3D view: it writes its line to the log,
// plays its own sound and lets its sparkle burst out for a moment.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

class MagicObjectScript : public engine::Component {
 public:
  static constexpr const char* kTappedLine = "Magic object tapped";
  static constexpr float kSparkleSeconds = 1.5f;
  engine::Ref<engine::SceneObject> sparkle;

  void onPointerClick() override;
  void EndSparkle();
  static void describe(engine::TypeBuilder<MagicObjectScript>& t);
};
