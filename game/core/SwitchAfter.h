// A timed step of a level's script: `delay` s of game time after its object is switched on, the
// `on` objects are switched on and the `off` objects off (a phone that rings a while into the level
// and the call that ends later).
#pragma once

#include <vector>

#include "engine/core/Component.h"

class SwitchAfter : public engine::Component {
 public:
  float delay = 0;
  std::vector<engine::Ref<engine::SceneObject>> on, off;

  void onEnable() override { invoke("Switch", delay); }
  void Switch() {
    for (auto& o : off)
      if (o) o->setActive(false);
    for (auto& o : on)
      if (o) o->setActive(true);
  }

  static void describe(engine::TypeBuilder<SwitchAfter>& t) {
    t.field("delay", &SwitchAfter::delay).field("on", &SwitchAfter::on).field("off", &SwitchAfter::off).op(
        "Switch", &SwitchAfter::Switch);
  }
};
