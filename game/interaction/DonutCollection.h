// A box of donuts: collected like any mission object, and a moment later the assistant remarks on it.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/interaction/Interactable.h"

class DonutCollection : public Interactable {
 public:
  engine::Ref<engine::AudioSource> assistantDialogue;

  void onCollection() override;
  void AssistantDial();

  static void describe(engine::TypeBuilder<DonutCollection>& t);
};
