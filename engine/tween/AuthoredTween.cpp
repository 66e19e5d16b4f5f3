/*
 * Turns a scene-authored component into a running tween while the component is enabled. Enabling
 * picks a tween by channel, configures it through the returned handle and keeps that handle;
 * disabling kills the tween where it stands. The registration function makes the component and its
 * enum names known to the type registry.
 */
#include "engine/tween/AuthoredTween.h"

namespace engine {

void AuthoredTween::onEnable() {
  Transform& tr = transform();
  Tweens& all = tweens(engine());
  SceneObject& o = gameObject();
  switch (channel) {
    case Tweens::Channel::Position:
      // The target is fixed here from the position at enabling, whereas the start is read only
      // after the delay.
      running_ = all.move(o, tr.localPosition() + by, duration, Space::Local);
      break;
    case Tweens::Channel::Rotation:
      running_ = all.rotateBy(o, by, duration, Space::Local);  // 360 spins once
      break;
    case Tweens::Channel::Scale:
      running_ = all.scale(o, tr.localScale() + by, duration);
      break;
  }
  running_.ease(ease).loops(loops, loopMode).delay(delay);
}

// No completion is requested, so the value stays mid-way. A handle whose tween has already ended
// or been replaced does nothing.
void AuthoredTween::onDisable() { running_.kill(); }

void registerTweenTypes(TypeRegistry& registry) {
  registry.addEnum<Ease>({{"Linear", int(Ease::Linear)},       {"InSine", int(Ease::InSine)},
                          {"OutSine", int(Ease::OutSine)},     {"InOutSine", int(Ease::InOutSine)},
                          {"InQuad", int(Ease::InQuad)},       {"OutQuad", int(Ease::OutQuad)},
                          {"InOutQuad", int(Ease::InOutQuad)}, {"InCubic", int(Ease::InCubic)},
                          {"OutCubic", int(Ease::OutCubic)},   {"InOutCubic", int(Ease::InOutCubic)},
                          {"InBack", int(Ease::InBack)},       {"OutBack", int(Ease::OutBack)},
                          {"OutBounce", int(Ease::OutBounce)}, {"OutElastic", int(Ease::OutElastic)}});
  registry.addEnum<LoopMode>({{"Restart", int(LoopMode::Restart)}, {"Yoyo", int(LoopMode::Yoyo)}});
  registry.addEnum<Tweens::Channel>({{"Position", int(Tweens::Channel::Position)},
                                     {"Rotation", int(Tweens::Channel::Rotation)},
                                     {"Scale", int(Tweens::Channel::Scale)}});
  registry.add<AuthoredTween>("AuthoredTween");
}

}  // namespace engine
