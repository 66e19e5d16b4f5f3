// Switches the footprint markers that guide the child.
#pragma once

#include "engine/core/Engine.h"

// Swaps the markers when the component is enabled if OnActive is set, or when it is disabled if
// not. The swap goes one way: nothing here brings FootStep1 back.
class ChangeFootSteps : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> FootStep1;
  engine::Ref<engine::SceneObject> FootStep2;
  engine::Ref<engine::SceneObject> HighlightedFootSteps;
  bool OnActive = false;

  void onEnable() override {
    if (OnActive) swap();
  }
  void onDisable() override {
    if (!OnActive) swap();
  }

  static void describe(engine::TypeBuilder<ChangeFootSteps>& t) {
    t.field("FootStep1", &ChangeFootSteps::FootStep1)
        .required()
        .field("FootStep2", &ChangeFootSteps::FootStep2)
        .field("HighlightedFootSteps", &ChangeFootSteps::HighlightedFootSteps)
        .field("OnActive", &ChangeFootSteps::OnActive);
  }

 private:
  // FootStep1 is marked required and used unchecked; the other two may be left empty.
  void swap() {
    FootStep1->setActive(false);
    if (FootStep2) FootStep2->setActive(true);
    if (HighlightedFootSteps) HighlightedFootSteps->setActive(false);
  }
};
