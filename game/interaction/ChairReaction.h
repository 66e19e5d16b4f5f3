// The loosened chair: the adult sits, it gives way (the whole chair swapped for the broken one)
// and the adult slips; the level is won Anim_time after each entry.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/core/Constant.h"
#include "game/interaction/EnemyInteraction.h"

class HUD;

class ChairReaction : public EnemyInteraction {
 public:
  engine::Ref<HUD> mHud;  // found at start
  engine::Ref<engine::SceneObject> BrokenChair;
  engine::Ref<engine::SceneObject> Chair;  // found at start (tag "MeetingChair")
  engine::Ref<engine::SceneObject> Temp;
  engine::Ref<engine::AudioSource> dialogue;
  engine::Ref<engine::AudioSource> slipSound;
  bool once = false;
  float Anim_time = 8;

  // The animation driver answers it with the slip; this reaction sets the state itself.
  static inline BasicCallBack fearAnimation;

  void start() override;
  void OnInteraction() override;
  void DialogueCall();
  void BrokenChairEnable();
  void ChangeAnimation();
  void levelWinSituation();

  static void describe(engine::TypeBuilder<ChairReaction>& t);
  static void resetStatics() { fearAnimation.clear(); }
};
