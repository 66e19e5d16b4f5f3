// The rat: with it in the inventory the use button lets it out at the spot, and the view turns
// back.
#pragma once

#include "game/interaction/PrankSpot.h"

class PlaceRat : public PrankSpot {
 public:
  engine::Ref<engine::SceneObject> Rat;
  static inline bool isVandalize = false;
  engine::Ref<engine::SceneObject> vandalizeEffect;

  void onCollection() override;
  void RotateObject() { turnTowardsPlayer(); }
  static bool getVandalizeBool() { return isVandalize; }
  void levelWinSituation() {}
  void onBlanketThrown() {}

  static void describe(engine::TypeBuilder<PlaceRat>& t);
  static void resetStatics() { isVandalize = false; }
};
