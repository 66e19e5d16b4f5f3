// The mouse trap in the chocolate box. Its sequence runs from the moment it is set, whether or
// not the adult gets there: the view grows, the adult is sent to it, stops snoring and picks a
// chocolate, gets its finger caught and yelps, stands up; the level is won 17 s after setting.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/core/Constant.h"
#include "game/interaction/EnemyInteraction.h"

class HUD;

class OnMouseTrap : public EnemyInteraction {
 public:
  engine::Ref<engine::SceneObject> hand;  // found at start (tag "RightHand")
  engine::Ref<engine::AudioSource> dialogue;
  engine::Ref<engine::AudioSource> snoringSound;
  engine::Ref<HUD> mHud;  // found at start

  static inline BasicCallBack OnMouseTrapEnable;

  void start() override;
  void onEnable() override;
  void Eat();
  void Pain();
  void StanReact();
  void levelWinSituation();

  static void describe(engine::TypeBuilder<OnMouseTrap>& t);
  static void resetStatics() { OnMouseTrapEnable.clear(); }
};
