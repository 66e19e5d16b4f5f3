// A rose handed over: EnableRose, switched on by the level, switches on the GiveRose of the object
// tagged "Assistant"; GiveRose shows the rose, its character takes it, and 1.5 s later says thanks.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

class GiveRose : public engine::Component {
 public:
  static constexpr float THANKS_DELAY = 1.5f;
  engine::Ref<engine::SceneObject> Rose;
  engine::Ref<engine::AudioSource> thankYouVoice;

  void DialogueAssistant();
  void onEnable() override;

  static void describe(engine::TypeBuilder<GiveRose>& t);
};

class EnableRose : public engine::Component {
 public:
  static constexpr const char* ASSISTANT_TAG = "Assistant";
  void onEnable() override;
};
