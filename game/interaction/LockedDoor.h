// A locked door the child inspects (its padlock, its keyhole): used like any mission object is
// collected, under a name of its own, so that a level can say what it asks for.
#pragma once

#include "game/interaction/Interactable.h"

class LockedDoor : public Interactable {
 public:
  static void describe(engine::TypeBuilder<LockedDoor>& t) { t.base<Interactable>(); }
};
