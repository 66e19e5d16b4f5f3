// Rides with the child (on the object tagged "hidePos") and offers the hide button while the child
// stands in a hiding spot.
#pragma once

#include "engine/core/Engine.h"

class PlayerCheck : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> hideBtn;
  engine::Ref<engine::SceneObject> hidePos;  // anchor of the hiding position
  engine::Ref<engine::SceneObject> TutorialPanel;
  bool hideCheck = false;

  // The hide lesson's panel: time stops while it is shown.
  void ShowTutorialPanel();
  void HideTutorialPanel();
  void HideTutorialExit();

  void awake() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<PlayerCheck>& t);
};
