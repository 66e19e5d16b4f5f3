// The falling-chandelier trigger. So far only its class-wide event.
#pragma once

#include "engine/core/Component.h"
#include "game/core/Constant.h"

class Gravity : public engine::Component {
 public:
  static inline BasicCallBack reached;

  static void resetStatics() { reached.clear(); }
};
