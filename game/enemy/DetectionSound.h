// The detection cue: sounds once when the child is within 7 units and in view after the alert.
#pragma once

#include "game/enemy/ProximitySound.h"

class DetectionSound : public ProximitySound {
 public:
  static inline bool hidePlayer = false;  // nothing in the game raises it
  engine::Ref<engine::AudioSource> enemyDetection;

  static void describe(engine::TypeBuilder<DetectionSound>& t) {
    t.base<ProximitySound>().field("enemyDetection", &DetectionSound::enemyDetection).required();
  }

 protected:
  engine::AudioSource* cue() const override { return enemyDetection.get(); }
  bool playerHidden() const override { return hidePlayer; }
};
