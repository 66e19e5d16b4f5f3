// The pin prank's trial interaction button. So far only what the pin-detection volume calls.
#pragma once

#include "engine/core/Engine.h"

class TestHud : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> interactionBtn;

  void ShowInteractionBtn() { setButton(true); }
  void HideInteractionBtn() { setButton(false); }

  static void describe(engine::TypeBuilder<TestHud>& t) {
    t.field("interactionBtn", &TestHud::interactionBtn)
        .op("ShowInteractionBtn", &TestHud::ShowInteractionBtn)
        .op("HideInteractionBtn", &TestHud::HideInteractionBtn);
  }

 private:
  void setButton(bool shown) {
    if (interactionBtn) interactionBtn->setActive(shown);
  }
};
