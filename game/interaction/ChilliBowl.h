// The chilli in the cup: the adult drinks, the cup goes down and comes back, the adult says its
// line and then runs about at triple speed; the level is won 15 s of game time after the run
// starts. Only the first entry counts.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "game/interaction/EnemyInteraction.h"

class ChilliBowl : public EnemyInteraction {
 public:
  engine::Ref<engine::SceneObject> Cup;
  bool once = true;  // cleared by the first entry
  engine::Ref<engine::AudioSource> dialogue;

  void OnInteraction() override;
  void Finish();

  static void describe(engine::TypeBuilder<ChilliBowl>& t);

 private:
  engine::Routine LevelEnd();
};
