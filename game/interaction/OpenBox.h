// The crowbar's crate: the child walking up shows its prompt and button; Open() (the button)
// moves the hint bar on, plays the crate's opening, takes the prompt and the crate's volume away
// and brings out the crowbar.
#pragma once

#include "engine/core/Component.h"

class OpenBox : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> Canvas;
  engine::Ref<engine::SceneObject> Crowbar;
  engine::Ref<engine::SceneObject> particle;

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void Open();

  static void describe(engine::TypeBuilder<OpenBox>& t);
};
