// Placed on an object that a prank reaction switches on: the level is won 5 s later, once the
// reaction has played.
#pragma once

#include "engine/core/Engine.h"

class LevelWin : public engine::Component {
 public:
  static constexpr float kDelay = 5;

  void Finish();
  void onEnable() override;

  static void describe(engine::TypeBuilder<LevelWin>& t);
};
