// The hot seat: the dozing adult stops snoring, sits up and shouts. It ends no level by itself.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/interaction/EnemyInteraction.h"

class BurningEffect : public EnemyInteraction {
 public:
  engine::Ref<engine::AudioSource> snoringSound;

  void OnInteraction() override;
  void LevelEnd() {}  // the end of the shout; the level goes on

  static void describe(engine::TypeBuilder<BurningEffect>& t);
};
