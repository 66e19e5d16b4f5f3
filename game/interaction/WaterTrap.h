// The water trap at the main door. Every entry shuts the main door first; the child is frozen
// and turned to face the barrel. Placing the trap rigs the door and turns the child to face the
// way out, with the backward-walk tutorial.
#pragma once

#include "game/interaction/PrankSpot.h"

class WaterTrap : public PrankSpot {
 public:
  engine::Ref<engine::SceneObject> pin;
  engine::Ref<engine::SceneObject> barrePosition;  // what the child faces on entry
  engine::Ref<engine::SceneObject> runPosition;    // what it faces after placing
  engine::Ref<engine::SceneObject> hideBackTutorial;
  engine::Ref<engine::SceneObject> backwardArrows;
  engine::Ref<engine::SceneObject> ForwardArrows;

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void onCollection() override;
  void RotateObject();
  void levelWinSituation() {}

  static void describe(engine::TypeBuilder<WaterTrap>& t);
};
