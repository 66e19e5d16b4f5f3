// The pin on the neighbour lady's seat. Her pelvis bone's collider ("LadyPelvis") sitting on it
// pinches her and wins the level 5 s later; her body walking into it instead catches her in the
// trap for 10 s, after which she walks her route again (no win).
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/core/Constant.h"

class ChairWithPin;
class HUD;

class PinReaction : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> ladyPinReaction;
  engine::Ref<HUD> mHud;                      // found at start
  engine::Ref<engine::SceneObject> neighbor;  // found at start (tag "Enemy")
  engine::Ref<ChairWithPin> mouseTrap;

  static inline BasicCallBack OnPinPinchReaction;
  static inline BasicCallBack OnTrapReaction;

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void EnableNavMesh();
  void levelWinSituation();

  static void describe(engine::TypeBuilder<PinReaction>& t);
  static void resetStatics() { OnPinPinchReaction.clear(); OnTrapReaction.clear(); }

 private:
  engine::Ref<engine::SceneObject> trapped_;  // the adult held by the trap
};
