// An adult's reaction to the vandalized floor. So far only its class-wide event.
#pragma once

#include "engine/core/Component.h"
#include "game/core/Constant.h"

class VandalizeFloorReaction : public engine::Component {
 public:
  static inline BasicCallBack fearAnimationCake;

  static void resetStatics() { fearAnimationCake.clear(); }
};
