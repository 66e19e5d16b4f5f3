// A white camera flash: startDelay seconds after its object first shows, the frame appears and
// the flash rises to full white, holds 0.4 s and fades away (speed: opacity per second).
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
}

class FadeInOut : public engine::Component {
 public:
  engine::Ref<engine::Image> flash;
  float inc = 0;  // the flash's opacity
  float startDelay = 2;
  float speed = 5;
  engine::Ref<engine::SceneObject> Border;  // shown with the flash, and stays

  void start() override;

  static void describe(engine::TypeBuilder<FadeInOut>& t);

 private:
  engine::Routine fade();
  void setOpacity();
};
