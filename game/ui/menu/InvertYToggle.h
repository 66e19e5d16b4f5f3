// The settings panel's invert-Y switch: a stored flag with a check mark.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

class InvertYToggle : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> checkMark;

  void Toggle();
  void onEnable() override;
  static void describe(engine::TypeBuilder<InvertYToggle>& t);
};
