// The soldier before his round: he reloads, laughs, and sets off (his footsteps start).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
}

class ArmyCinematic : public engine::Component {
 public:
  float wait1 = 0, wait2 = 0, wait3 = 0, wait4 = 0;
  engine::Ref<engine::AudioSource> Laugh;
  engine::Ref<engine::AudioSource> reload;
  engine::Ref<engine::AudioSource> footsteps;

  void start() override;
  static void describe(engine::TypeBuilder<ArmyCinematic>& t);

 private:
  engine::Routine run();
};
