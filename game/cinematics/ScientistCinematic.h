// The scientist's experiment flares up: one burst of effects, then a second.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
}

class ScientistCinematic : public engine::Component {
 public:
  float wait1 = 0, wait2 = 0;
  engine::Ref<engine::SceneObject> particalEffect1;
  engine::Ref<engine::SceneObject> particalEffect2;
  engine::Ref<engine::AudioSource> crazyLaugh;  // plays by itself, from scene data

  void start() override;
  static void describe(engine::TypeBuilder<ScientistCinematic>& t);

 private:
  engine::Routine run();
};
