// A blinking button: alternates two images, `speed` seconds each. The hint bar speeds up its
// hint button's blinking while a new hint comes in.
#pragma once

#include "engine/core/Component.h"

class Blink : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<Blink>& t) { t.field("speed", &Blink::speed); }

  float speed = 0.2f;  // seconds per image
};
