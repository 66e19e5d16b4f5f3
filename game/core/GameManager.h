// The game's one component shared by every scene; it holds the frame rate at 60.
#pragma once

#include "game/core/SingeltonBase.h"

class GameManager : public SingeltonBase<GameManager> {
 public:
  int RateUsCount = 0;  // kept for scene data; nothing reads it

  void start() override;
  static void describe(engine::TypeBuilder<GameManager>& t) { t.field("RateUsCount", &GameManager::RateUsCount); }
};
