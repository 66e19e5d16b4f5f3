// The animal trap: the adult is kept walking to it, steps in, stops, yells and plays the trapped
// animation; the level is won 8 s later.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/core/Constant.h"
#include "game/interaction/EnemyInteraction.h"

class ChairWithPin;
class HUD;

class TrapReaction : public EnemyInteraction {
 public:
  bool once = false;  // the line has been said
  engine::Ref<engine::AudioSource> Dialogue;
  engine::Ref<HUD> mHud;                     // found at start
  engine::Ref<engine::SceneObject> neighbor; // the adult, found at start
  engine::Ref<ChairWithPin> mouseTrap;

  static inline BasicCallBack OnTrapReaction;

  void start() override;
  void update() override;
  void OnInteraction() override;
  void levelWinSituation();

  static void describe(engine::TypeBuilder<TrapReaction>& t);
  static void resetStatics() { OnTrapReaction.clear(); }
};
