// The adult finds the vandalized room: a shocked sound, its line a second later, the view of it
// grows and its angry outburst starts; the level is won Anim_time after each entry.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/core/Constant.h"
#include "game/interaction/EnemyInteraction.h"

class HUD;

class VandalizeReaction : public EnemyInteraction {
 public:
  engine::Ref<HUD> mHud;  // found at start
  engine::Ref<engine::AudioSource> vandalizeReact;
  engine::Ref<engine::SceneObject> Temp;
  engine::Ref<engine::AudioSource> dialogue;
  bool once = false;
  float Anim_time = 8;

  static inline BasicCallBack fearAnimation;  // never raised

  void start() override;
  void OnInteraction() override;
  void DialogueCall();
  void levelWinSituation();

  static void describe(engine::TypeBuilder<VandalizeReaction>& t);
  static void resetStatics() { fearAnimation.clear(); }
};
