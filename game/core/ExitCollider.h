// The way out of a building: the child walking through stops the inside sound, switches the
// entrance volume on and plays the exit sound once; leaving the volume sets normal time again.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace engine {
class AudioSource;
}

class ExitCollider : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> internalSound;
  engine::AudioClip exitSound;
  engine::Ref<engine::SceneObject> entranceCollider;

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<ExitCollider>& t);
};
