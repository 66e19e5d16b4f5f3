// The crowbar: collected like any mission object; taking it wakes the volume of what it forces
// open (cageCollider), which stays shut to the child until then.
#pragma once

#include "game/interaction/Interactable.h"

class CollectCrowbar : public Interactable {
 public:
  engine::Ref<engine::Collider> cageCollider;

  void onCollection() override;

  static void describe(engine::TypeBuilder<CollectCrowbar>& t);
};
