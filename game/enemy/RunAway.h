// A sleeper woken: the snoring stops, and eight seconds later the adult calls out.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

class RunAway : public engine::Component {
 public:
  static constexpr float DIALOGUE_DELAY = 8;
  engine::Ref<engine::AudioSource> dialogue;
  engine::Ref<engine::AudioSource> snoring;

  void DialogueCall();
  void onEnable() override;

  static void describe(engine::TypeBuilder<RunAway>& t);
};
