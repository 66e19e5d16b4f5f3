// A captive calling for help: from its start, every 25 s, for as long as it is enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
}

class HelpMe : public engine::Component {
 public:
  static constexpr float kInterval = 25;
  engine::Ref<engine::AudioSource> helpMe;
  bool isEnable = false;

  void start() override;
  static void describe(engine::TypeBuilder<HelpMe>& t);

 private:
  engine::Routine callForHelp();
};
