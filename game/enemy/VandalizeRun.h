// An adult's run to vandalize, scripted for one level: when it starts, every adult's animation
// driver switches to its run.
#pragma once

#include "engine/core/Component.h"
#include "game/core/Constant.h"

class VandalizeRun : public engine::Component {
 public:
  static inline BasicCallBack runAnim;

  void start() override { runAnim.raise(); }

  static void resetStatics() { runAnim.clear(); }
};
