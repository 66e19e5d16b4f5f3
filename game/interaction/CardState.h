// The key card: the child walking into it takes it (cardValue), with the collecting sound.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}
class SoundManager;

class CardState : public engine::Component {
 public:
  bool cardValue = false;
  engine::Ref<engine::AudioSource> cardSound;
  engine::Ref<SoundManager> soundMgr;  // found at start

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  static void describe(engine::TypeBuilder<CardState>& t);
};
