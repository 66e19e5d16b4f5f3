// One point of an adult's patrol route. Its object carries a box trigger volume tagged "WayPoint";
// the object's position is the destination and its world rotation the facing taken on arrival.
#pragma once

#include "engine/core/Component.h"
#include "game/enemy/Enemy_States.h"
#include "game/enemy/Enemy_States_Detection.h"

class WayPoint : public engine::Component {
 public:
  float waitTime = 0;
  float navAgentSpeed = 1;
  float animationSpeedToReachWaypoint = 0.7f;
  Enemy_States animationToReachWaypoint = Enemy_States::IDLE;
  Enemy_States animationToPlay = Enemy_States::IDLE;
  Enemy_States_Detection playerDetection = Enemy_States_Detection::detect;

  static void describe(engine::TypeBuilder<WayPoint>& t);
};
