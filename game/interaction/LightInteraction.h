// A light switch: while the child's camera body stands in its volume its own button is shown;
// the button (bound to lightOnOff in the scene) switches the lights off or on and flips the
// switch's panel.
#pragma once

#include "game/interaction/Collectable.h"

class LightInteraction : public Collectable {
 public:
  engine::Ref<engine::SceneObject> lights, panel, interactionBtn;
  bool isOn = true;

  void onCollection() override;
  void lightOnOff();
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  static void describe(engine::TypeBuilder<LightInteraction>& t);
};
