// A blinking button: its image alternates between two looks, `speed` seconds each (a change of
// speed takes effect at the next wait). The look is a sprite (One, two) and, for plain coloured
// buttons, a colour: the image's own colour and twoColor. The hint bar speeds its hint button's
// blinking up while a new hint comes in.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Widgets.h"

class Blink : public engine::Component {
 public:
  engine::Sprite One;
  engine::Sprite two;
  float speed = 0.2f;  // seconds per look
  engine::Color twoColor{1, 1, 0.85f, 1};

  void awake() override;
  void onEnable() override;

  static void describe(engine::TypeBuilder<Blink>& t);

 private:
  engine::Routine blink();
  void look(bool second);
  engine::Color oneColor_;
};
