// An adult's reaction to the mouse trap. So far only its class-wide event.
#pragma once

#include "engine/core/Component.h"
#include "game/core/Constant.h"

class OnMouseTrap : public engine::Component {
 public:
  static inline BasicCallBack OnMouseTrapEnable;

  static void resetStatics() { OnMouseTrapEnable.clear(); }
};
