// A win volume for the neighbour: once `reached` is active, the neighbour (the object named
// "Neighbor") walking in completes the level ten seconds later.
#pragma once

#include "engine/core/Engine.h"

class HUD;

class Finish : public engine::Component {
 public:
  static constexpr float kWinDelay = 10;

  engine::Ref<engine::SceneObject> reached;  // its activity arms the volume
  engine::Ref<engine::SceneObject> show;     // not used
  engine::Ref<HUD> mhud;                     // found when started

  void CompleteLevel();
  void start() override;
  void onTriggerEnter(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<Finish>& t);
};
