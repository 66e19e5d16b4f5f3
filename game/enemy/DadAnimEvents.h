// Dad's animation events.
#pragma once

#include "game/enemy/AnimEvents.h"

// Both events act on the adult in `dad`; with that reference empty they do nothing.
class DadAnimEvents : public AnimEvents {
 public:
  void NpcSit() override { setSitting(dad.get(), true); }
  void NpcStand() override { setSitting(dad.get(), false); }

  static void describe(engine::TypeBuilder<DadAnimEvents>& t) { t.base<AnimEvents>(); }
};
