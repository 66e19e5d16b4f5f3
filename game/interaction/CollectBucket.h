// A bucket: collected like any mission object, under a name of its own.
#pragma once

#include "game/interaction/Interactable.h"

class CollectBucket : public Interactable {
 public:
  static void describe(engine::TypeBuilder<CollectBucket>& t) { t.base<Interactable>(); }
};
