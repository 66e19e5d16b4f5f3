// Plays an adult's cue once, the first time the child is near and in clear view after the adult's
// relay has found the child (or stopped looking). DetectionSound and NeighborChase are its two cues.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class AlertComponent;

class ProximitySound : public engine::Component {
 public:
  float distance = 7;
  engine::Ref<engine::SceneObject> target;  // the child
  bool foundPlayer = false;                 // the cue has played
  float interval = 0.2f;
  engine::Ref<AlertComponent> alert;        // the first relay in the scene

  void start() override;

  static void describe(engine::TypeBuilder<ProximitySound>& t);

 protected:
  virtual engine::AudioSource* cue() const = 0;
  virtual bool playerHidden() const = 0;

 private:
  engine::Routine check();
  bool childInClearView() const;
};
