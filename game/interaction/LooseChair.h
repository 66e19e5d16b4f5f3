// The chair to loosen: with the tool in the inventory the use button loosens it, and the view
// turns back.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/interaction/PrankSpot.h"

class LooseChair : public PrankSpot {
 public:
  engine::Ref<engine::SceneObject> ChairLoosen;
  static inline bool isVandalize = false;
  engine::Ref<engine::AudioSource> ACBrokenSound;
  engine::Ref<engine::SceneObject> vandalizeEffect;

  void onCollection() override;
  void RotateObject() { turnTowardsPlayer(); }
  static bool getVandalizeBool() { return isVandalize; }
  void levelWinSituation() {}
  void onBlanketThrown() {}

  static void describe(engine::TypeBuilder<LooseChair>& t);
  static void resetStatics() { isVandalize = false; }
};
