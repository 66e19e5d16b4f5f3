// The water basket over the door: the adult walks under it, the barrel tips, the water pours and
// the adult shouts; the level is won 10 s later.
#pragma once

#include "engine/core/Routine.h"
#include "game/interaction/EnemyInteraction.h"

class BasketWithWater : public EnemyInteraction {
 public:
  engine::Ref<engine::SceneObject> Water;
  engine::Ref<engine::SceneObject> barrel;
  engine::Ref<engine::SceneObject> particleEffect;
  engine::Ref<engine::SceneObject> Temp;  // the picture-in-picture camera's rig

  void OnInteraction() override;
  void LevelComplete();

  static void describe(engine::TypeBuilder<BasketWithWater>& t);

 private:
  engine::Routine shout();
};
