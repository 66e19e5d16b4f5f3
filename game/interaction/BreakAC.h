// The air conditioner: with the tool in the inventory the use button breaks it (the whole unit
// swapped for the broken one), and the view turns back.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/interaction/PrankSpot.h"

class BreakAC : public PrankSpot {
 public:
  engine::Ref<engine::SceneObject> AC;
  engine::Ref<engine::SceneObject> BrokenAC;
  static inline bool isVandalize = false;
  engine::Ref<engine::AudioSource> ACBrokenSound;
  engine::Ref<engine::SceneObject> vandalizeEffect;

  void onCollection() override;
  void RotateObject() { turnTowardsPlayer(); }
  static bool getVandalizeBool() { return isVandalize; }
  void levelWinSituation() {}
  void onBlanketThrown() {}

  static void describe(engine::TypeBuilder<BreakAC>& t);
  static void resetStatics() { isVandalize = false; }
};
