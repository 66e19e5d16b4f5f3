// A tween written in scene data: on enable, the object's local position, rotation or scale moves
// by `by` from where it is (a bobbing pickup, a turning fan, a pulsing button); on disable it stops
// where it is.
//
//   { "type": "AuthoredTween", "channel": "Rotation", "by": [0, 360, 0], "duration": 4,
//     "ease": "Linear", "loops": -1, "loopMode": "Restart" }
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tweens.h"

namespace engine {

class AuthoredTween : public Component {
 public:
  Tweens::Channel channel = Tweens::Channel::Position;
  Vec3 by;
  float duration = 1;
  float delay = 0;
  Ease ease = kDefaultEase;
  int loops = -1;
  LoopMode loopMode = LoopMode::Yoyo;

  void onEnable() override;
  void onDisable() override;

  static void describe(TypeBuilder<AuthoredTween>& t) {
    t.field("channel", &AuthoredTween::channel)
        .field("by", &AuthoredTween::by)
        .field("duration", &AuthoredTween::duration)
        .field("delay", &AuthoredTween::delay)
        .field("ease", &AuthoredTween::ease)
        .field("loops", &AuthoredTween::loops)
        .field("loopMode", &AuthoredTween::loopMode);
  }

 private:
  TweenHandle running_;
};

}  // namespace engine
