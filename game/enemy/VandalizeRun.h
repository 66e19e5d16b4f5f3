// An adult's run to vandalize, scripted for one level. So far only its class-wide event.
#pragma once

#include "engine/core/Component.h"
#include "game/core/Constant.h"

class VandalizeRun : public engine::Component {
 public:
  static inline BasicCallBack runAnim;

  static void resetStatics() { runAnim.clear(); }
};
