// The spray-paint can: collected like any mission object, and from then on the child has paint
// (the paint-spray flag that VandalizeFloor waits for). Its start finds nothing: the scene gives
// it the manager, HUD and hint bar.
#pragma once

#include "game/interaction/Interactable.h"

class SprayPaint : public Interactable {
 public:
  void start() override {}
  void onCollection() override;

  static void describe(engine::TypeBuilder<SprayPaint>& t);
};
