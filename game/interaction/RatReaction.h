// The rat: a moment after the adult walks in it shrieks, then says its line; the level is won
// 5 s after the shriek.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/core/Constant.h"
#include "game/interaction/EnemyInteraction.h"

class HUD;

class RatReaction : public EnemyInteraction {
 public:
  engine::Ref<HUD> mHud;  // found at start
  engine::Ref<engine::AudioSource> vandalizeReact;
  engine::Ref<engine::AudioSource> dialogue;
  engine::Ref<engine::SceneObject> Temp;
  bool once = false;

  static inline BasicCallBack fearAnimation;  // never raised

  void start() override;
  void OnInteraction() override;
  void StanReact();
  void DialogueCall();
  void levelWinSituation();

  static void describe(engine::TypeBuilder<RatReaction>& t);
  static void resetStatics() { fearAnimation.clear(); }
};
