// The secret passage is not part of level 5: there it removes itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "game/core/Constant.h"

class SecretDoorEnable : public engine::Component {
 public:
  void start() override {
    if (Constant::CurrLevel == 5) gameObject().setActive(false);
  }
  static void describe(engine::TypeBuilder<SecretDoorEnable>&) {}
};
