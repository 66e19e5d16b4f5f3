// A room's volume: an adult walking in shows that room's camera, walking out hides it.
#pragma once

#include "engine/core/Engine.h"

class EnemyCam;

class RoomTrigger : public engine::Component {
 public:
  int id = 0;
  engine::Ref<EnemyCam> enemyCamController;

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<RoomTrigger>& t);
};
