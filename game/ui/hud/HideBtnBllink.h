// Sits on a hiding spot's volume beside the blinking hide button; it finds the HUD and, for now,
// does nothing more when the child comes and goes.
#pragma once

#include "engine/core/Engine.h"

class HideBtnBllink : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> HUD;

  void awake() override;

  static void describe(engine::TypeBuilder<HideBtnBllink>& t) { t.field("HUD", &HideBtnBllink::HUD); }
};
