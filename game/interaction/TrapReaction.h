// An adult's reaction to the animal trap. So far only its class-wide event.
#pragma once

#include "engine/core/Component.h"
#include "game/core/Constant.h"

class TrapReaction : public engine::Component {
 public:
  static inline BasicCallBack OnTrapReaction;

  static void resetStatics() { OnTrapReaction.clear(); }
};
