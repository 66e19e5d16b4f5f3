// A scripted look at the adult: the first time the child walks in, the hint moves on, the adult
// walks on to its next point and the child is held still for 10 s to watch it; then the hint
// moves on again and the child may walk.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class ShowNeighbourTutorial : public engine::Component {
 public:
  static constexpr float kHoldSeconds = 10;

  void onTriggerEnter(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<ShowNeighbourTutorial>&) {}

 private:
  engine::Routine watchTheAdult();
};
