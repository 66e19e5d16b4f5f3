// One point of a secondary character's looping route. Its object carries a box trigger volume
// tagged "WayPoint"; the object's position is the destination and its world rotation the facing
// taken on arrival.
#pragma once

#include "engine/core/Component.h"
#include "game/enemy/ANIMATION_STATES.h"

class WayPointNPC : public engine::Component {
 public:
  float waitTime = 0;
  float Navmesh_speed = 0;
  ANIMATION_STATES Animation_OnReach_WayPoint = ANIMATION_STATES::IDLE;
  ANIMATION_STATES Animation_toReach_WayPoint = ANIMATION_STATES::WALK;

  static void describe(engine::TypeBuilder<WayPointNPC>& t) {
    t.field("waitTime", &WayPointNPC::waitTime)
        .field("Navmesh_speed", &WayPointNPC::Navmesh_speed)
        .field("Animation_OnReach_WayPoint", &WayPointNPC::Animation_OnReach_WayPoint)
        .field("Animation_toReach_WayPoint", &WayPointNPC::Animation_toReach_WayPoint);
  }
};
