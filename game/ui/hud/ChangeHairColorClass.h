// The hair-colour prank volume. So far only its class-wide event.
#pragma once

#include "engine/core/Component.h"
#include "game/core/Constant.h"

class ChangeHairColorClass : public engine::Component {
 public:
  static inline BasicCallBack ChangeColor;

  static void resetStatics() { ChangeColor.clear(); }
};
