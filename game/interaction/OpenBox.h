// The crowbar's crate: the child walking up shows its prompt and button; Open() (the button)
// moves the hint bar on, plays the crate's opening, takes the prompt and the crate's volume away
// and brings out the crowbar. Opening it again does nothing more.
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

 private:
  // The prompt's button (on Canvas or its first child) may be the HUD's shared use button: while
  // the child is at the crate it opens the crate.
  void listen(bool on);
};
