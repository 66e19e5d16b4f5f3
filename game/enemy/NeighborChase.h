// The chase cue: sounds once when the child is within 6.5 units and in view after the alert.
#pragma once

#include "game/enemy/ProximitySound.h"

class NeighborChase : public ProximitySound {
 public:
  static inline bool hidePlayer = false;  // nothing in the game raises it
  engine::Ref<engine::AudioSource> enemyChase;

  NeighborChase() { distance = 6.5f; }

  static void describe(engine::TypeBuilder<NeighborChase>& t) {
    t.base<ProximitySound>().field("enemyChase", &NeighborChase::enemyChase).required();
  }

 protected:
  engine::AudioSource* cue() const override { return enemyChase.get(); }
  bool playerHidden() const override { return hidePlayer; }
};
