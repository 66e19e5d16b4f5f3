// The end of a level's prank: the adult walks in, says its line once and the view of it grows;
// the level is won `time` seconds after each entry.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/interaction/EnemyInteraction.h"

class LevelEnd : public EnemyInteraction {
 public:
  float time = 15;
  bool once = false;
  engine::Ref<engine::AudioSource> dialogue;

  void OnInteraction() override;
  void LevelComplete();

  static void describe(engine::TypeBuilder<LevelEnd>& t);
};
