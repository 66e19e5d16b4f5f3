// The swapped bottle: the adult drinks from it and, 11 s later, runs off; the level is won 15 s
// after that.
#pragma once

#include "game/interaction/EnemyInteraction.h"

class BottleSwaping : public EnemyInteraction {
 public:
  engine::Ref<engine::SceneObject> Cup;
  engine::Ref<engine::SceneObject> CurrT;

  void OnInteraction() override;
  // Bound to a control or animation event: the run starts 20 s later.
  void Reaction();
  void ChangeAnimation();
  void Finish();

  static void describe(engine::TypeBuilder<BottleSwaping>& t);
};
