// The spilt oil: the use button pours it on the floor (with the oil in the inventory, or at a spot
// that needs nothing, -1). The view does not turn.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/interaction/PrankSpot.h"

class OilSpilt : public PrankSpot {
 public:
  engine::Ref<engine::SceneObject> pin;
  static inline bool isVandalize = false;
  engine::Ref<engine::AudioSource> spraySound;
  engine::Ref<engine::SceneObject> vandalizeEffect;

  void onCollection() override;
  static bool getVandalizeBool() { return isVandalize; }
  void levelWinSituation() {}
  void onBlanketThrown() {}

  static void describe(engine::TypeBuilder<OilSpilt>& t);
  static void resetStatics() { isVandalize = false; }
};
