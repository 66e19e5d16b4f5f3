// The end of a race: the adult tagged "Enemy" arriving here wins the level when the child waits at
// the safe spot, and otherwise attacks and fails the level 3 s later.
#pragma once

#include "engine/core/Component.h"

class CheckPlayer;

class CatchPlayer : public engine::Component {
 public:
  static constexpr float ATTACK_TIME = 3;
  engine::Ref<CheckPlayer> player;  // the safe spot

  void Finish();  // fails the level at once
  void onTriggerEnter(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<CatchPlayer>& t);
};
