// A grave that groans once as the child steps near it: its volume and its object go with the sound.
#pragma once

#include "engine/core/Component.h"

class SoundManager;

class GraveSoundEffect : public engine::Component {
 public:
  engine::Ref<SoundManager> soundmanager;  // found at start

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  static void describe(engine::TypeBuilder<GraveSoundEffect>& t);
};
