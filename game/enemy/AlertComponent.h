// An adult's alert relay. So far only its looking switch, which waypoints turn on and off.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

class AlertComponent : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> chaseSound;    // may be absent
  engine::Ref<engine::SceneObject> detectionSound;  // sounds the detection cue while active; may be absent
  bool foundPlayer = false;  // false while looking

  void StartLookingForTarget();
  void StopLookingForTarget();

  static void describe(engine::TypeBuilder<AlertComponent>& t);
};
