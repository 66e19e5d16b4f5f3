// An adult's angry outburst, scripted for one level: five seconds after it is switched on, the
// level's main adult (tagged "Enemy") attacks.
#pragma once

#include "engine/core/Component.h"
#include "game/core/Constant.h"

class AngryAnimation : public engine::Component {
 public:
  static constexpr float DELAY = 5;
  static inline BasicCallBack shoutAnimation;

  void ChangeAnim();
  void onEnable() override { invoke("ChangeAnim", DELAY); }

  static void describe(engine::TypeBuilder<AngryAnimation>& t) { t.op("ChangeAnim", &AngryAnimation::ChangeAnim); }
  static void resetStatics() { shoutAnimation.clear(); }
};
