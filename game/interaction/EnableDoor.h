// In the tutorial level, a pointing hand shows the door when this object comes on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "game/core/Constant.h"

class EnableDoor : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> Hand;

  void onEnable() override {
    if (Constant::CurrLevel == 1 && Hand) Hand->setActive(true);
  }
  static void describe(engine::TypeBuilder<EnableDoor>& t) { t.field("Hand", &EnableDoor::Hand); }
};
