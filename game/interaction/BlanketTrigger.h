// The room where the blanket prank waits: the adult walking in shouts in fear and the level is
// won 5 s later.
#pragma once

#include "engine/core/Component.h"
#include "game/core/Constant.h"

class HUD;

class BlanketTrigger : public engine::Component {
 public:
  engine::Ref<HUD> mHud;  // found at start

  static inline BasicCallBack OnReachedAtRoom;

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void levelWinSituation();

  static void describe(engine::TypeBuilder<BlanketTrigger>& t);
  static void resetStatics() { OnReachedAtRoom.clear(); }
};
