// The smeared floor: the adult walking onto it freezes, shouts in fear and the level is won 5 s
// later.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/core/Constant.h"

class HUD;

class VandalizeFloorReaction : public engine::Component {
 public:
  engine::Ref<HUD> mHud;  // found at start
  engine::Ref<engine::AudioSource> vandalizeReact;

  static inline BasicCallBack fearAnimationCake;

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void levelWinSituation();

  static void describe(engine::TypeBuilder<VandalizeFloorReaction>& t);
  static void resetStatics() { fearAnimationCake.clear(); }
};
