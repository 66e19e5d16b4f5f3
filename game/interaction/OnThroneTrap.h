// The pin on the throne: the adult sits on it, jumps up hurt and screams; the level is won 9 s
// after it walks in.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/interaction/EnemyInteraction.h"

class OnThroneTrap : public EnemyInteraction {
 public:
  engine::Ref<engine::SceneObject> Temp;  // the picture-in-picture camera's rig
  engine::Ref<engine::AudioSource> dialogue;

  void OnInteraction() override;
  void ChangeAnimation();
  void LevelComplete();

  static void describe(engine::TypeBuilder<OnThroneTrap>& t);
};
