// The boss's reaction to the loose chair. So far only its class-wide event.
#pragma once

#include "engine/core/Component.h"
#include "game/core/Constant.h"

class ChairReaction : public engine::Component {
 public:
  static inline BasicCallBack fearAnimation;

  static void resetStatics() { fearAnimation.clear(); }
};
