// Keeps the adult on its route order in level 3, even while the child hides.
#pragma once

#include "engine/core/Component.h"

class DisableRandomMovement : public engine::Component {
 public:
  static constexpr int LEVEL = 3;
  void onEnable() override;
};
