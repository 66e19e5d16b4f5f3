// The owner's floor, to be painted: once the child has taken the spray paint (the paint-spray
// flag), the use button paints it and sets off the owner's reaction. Each level starts unpainted.
#pragma once

#include "game/interaction/Interactable.h"

class VandalizeFloor : public Interactable {
 public:
  engine::Ref<engine::SceneObject> vandelize;      // the paint on the floor
  engine::Ref<engine::SceneObject> ladyReaction;   // the adult's reaction to it

  void start() override;
  void onCollection() override;
  void LevelComplete();

  static void describe(engine::TypeBuilder<VandalizeFloor>& t);
};
