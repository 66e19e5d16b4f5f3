// An adult's angry reaction to a prank. So far only its class-wide event.
#pragma once

#include "engine/core/Component.h"
#include "game/core/Constant.h"

class AngryReaction : public engine::Component {
 public:
  static inline BasicCallBack OnTrapReaction;

  static void resetStatics() { OnTrapReaction.clear(); }
};
