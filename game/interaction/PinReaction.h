// The neighbour's reaction to the pin prank. So far only its class-wide events.
#pragma once

#include "engine/core/Component.h"
#include "game/core/Constant.h"

class PinReaction : public engine::Component {
 public:
  static inline BasicCallBack OnPinPinchReaction;
  static inline BasicCallBack OnTrapReaction;

  static void resetStatics() { OnPinPinchReaction.clear(); OnTrapReaction.clear(); }
};
