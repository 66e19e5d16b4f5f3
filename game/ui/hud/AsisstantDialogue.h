// The assistant's spoken line when the briefing panel goes away, with its words as a caption.
#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"

class Caption;

class AsisstantDialogue : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> assistantSound;
  engine::Ref<Caption> caption;  // may be empty: no caption
  std::string captionText;

  static constexpr float kMinCaptionSeconds = 2.5f;

  void onDisable() override;
  static void describe(engine::TypeBuilder<AsisstantDialogue>& t);
};
