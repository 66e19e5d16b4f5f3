// An adult's angry outburst, scripted for one level. So far only its class-wide event.
#pragma once

#include "engine/core/Component.h"
#include "game/core/Constant.h"

class AngryAnimation : public engine::Component {
 public:
  static inline BasicCallBack shoutAnimation;

  static void resetStatics() { shoutAnimation.clear(); }
};
