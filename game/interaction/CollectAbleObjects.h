// Marks the child's collecting reach; it only keeps the HUD at hand and acts on nothing it meets.
#pragma once

#include "engine/core/Component.h"

class HUD;

class CollectAbleObjects : public engine::Component {
 public:
  engine::Ref<HUD> hud;  // found at start (tag "HUD")

  void start() override;
  static void describe(engine::TypeBuilder<CollectAbleObjects>& t);
};
