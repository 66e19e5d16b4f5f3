// The water basket: with it in the inventory the use button hangs it up. The child keeps walking
// and the view stays.
#pragma once

#include "game/interaction/PrankSpot.h"

class WaterBasketTrap : public PrankSpot {
 public:
  engine::Ref<engine::SceneObject> pin;

  void onCollection() override;

  static void describe(engine::TypeBuilder<WaterBasketTrap>& t);
};
