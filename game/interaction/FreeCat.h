// The animal let out of its cage: taken like a mission object (its id into the inventory, the
// pick-up flight), and taking it switches on `enemyReaction`, what the adult does about it.
#pragma once

#include "game/interaction/Interactable.h"

class FreeCat : public Interactable {
 public:
  engine::Ref<engine::SceneObject> enemyReaction;

  FreeCat() {
    waitTimeForLevelComplete = 2;
    shouldUpdateHint = true;
  }
  void onCollection() override;

  static void describe(engine::TypeBuilder<FreeCat>& t);
};
