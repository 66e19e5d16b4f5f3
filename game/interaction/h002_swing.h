// A hanging decoration that swings to and fro about its local z axis, a fixed step per frame.
#pragma once

#include "engine/core/Component.h"

class h002_swing : public engine::Component {
 public:
  float rSpeed = 1;
  float r = 1;
  engine::Quat eu = engine::Quat::euler(0, 0, 30);
  float feu = 0;
  int button = 1;  // the swing's direction

  void start() override;
  void update() override;

  static void describe(engine::TypeBuilder<h002_swing>& t);
};
