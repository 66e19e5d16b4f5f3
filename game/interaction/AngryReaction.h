// The adult walks into the prank, says its angry line once and the view of it grows; the level
// is won 6 s after each entry (the HUD shows the first).
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/core/Constant.h"
#include "game/interaction/EnemyInteraction.h"

class ChairWithPin;
class HUD;

class AngryReaction : public EnemyInteraction {
 public:
  bool once = false;
  engine::Ref<HUD> mHud;                      // found at start
  engine::Ref<engine::SceneObject> neighbor;  // found at start
  engine::Ref<ChairWithPin> mouseTrap;
  engine::Ref<engine::AudioSource> dialogue;

  // The animation driver answers it; this reaction never raises it.
  static inline BasicCallBack OnTrapReaction;

  void start() override;
  void OnInteraction() override;
  void levelWinSituation();

  static void describe(engine::TypeBuilder<AngryReaction>& t);
  static void resetStatics() { OnTrapReaction.clear(); }
};
