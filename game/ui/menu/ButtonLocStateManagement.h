// A level button's caption and "completed" mark, set from the saved unlock index each time the
// button is shown: completed levels carry the mark, the level to play next is in bold, locked
// ones keep their authored look.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"

class ButtonLocStateManagement : public engine::Component {
 public:
  int index = 1;
  engine::Ref<engine::Text> label;
  engine::Ref<engine::Text> unlockedState;
  engine::Sprite lockSprite, UnlockSprite;  // kept for scene data; nothing reads them

  void onEnable() override;
  static void describe(engine::TypeBuilder<ButtonLocStateManagement>& t);
};
