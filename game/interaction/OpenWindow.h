// A window the adult opens: switched on, the secondary view grows to show the adult, the window's
// opening plays (its animator) and its glow goes; the opening's animation event shout() burns
// the adult (BurnReaction), and the level is won 14 s later.
#pragma once

#include "engine/core/Component.h"

class OpenWindow : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> Cover;
  engine::Ref<engine::SceneObject> light;
  engine::Ref<engine::SceneObject> Target;
  engine::Ref<engine::SceneObject> particle;

  void onEnable() override;
  void Done() {}
  void shout();
  void LevelEnd();

  static void describe(engine::TypeBuilder<OpenWindow>& t);
};
