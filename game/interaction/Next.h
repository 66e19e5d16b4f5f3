// A reaction that hands over to the level's next step: the adult walks in, the next object comes
// on, and the level is won 20 s later.
#pragma once

#include "game/interaction/EnemyInteraction.h"

class Next : public EnemyInteraction {
 public:
  engine::Ref<engine::SceneObject> nextT;

  void OnInteraction() override;
  void LevelComplete();

  static void describe(engine::TypeBuilder<Next>& t);
};
