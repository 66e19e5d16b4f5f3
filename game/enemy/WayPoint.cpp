/*
 * Registers a waypoint's wait, speeds, animations and detection mode by name, so that each point
 * of a route can carry its own values.
 */
#include "game/enemy/WayPoint.h"

void WayPoint::describe(engine::TypeBuilder<WayPoint>& t) {
  t.field("waitTime", &WayPoint::waitTime)
      .field("navAgentSpeed", &WayPoint::navAgentSpeed)
      .field("animationSpeedToReachWaypoint", &WayPoint::animationSpeedToReachWaypoint)
      .field("animationToReachWaypoint", &WayPoint::animationToReachWaypoint)
      .field("animationToPlay", &WayPoint::animationToPlay)
      .field("playerDetection", &WayPoint::playerDetection);
}
