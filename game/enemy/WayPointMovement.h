// An adult's patrol: walks its route of waypoints with the nav agent, and at each one turns the
// model to the waypoint's facing, plays the waypoint's animation and waits before walking on.
// A route stops at its last waypoint, loops, or hops between waypoints at random.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "game/core/Constant.h"
#include "game/enemy/WayPoint.h"

namespace engine {
class NavMeshAgent;
}
class EnemyAnimationController;
class NeighbourController;

class WayPointMovement : public engine::Component {
 public:
  // Cleared whenever a patrol starts; the assistant dialogue raises and watches it.
  static inline bool getReady = false;

  bool isSelfInit = false;  // begin the scene's route by itself instead of waiting for Init
  std::vector<engine::Ref<WayPoint>> wayPointsData;
  engine::Ref<engine::SceneObject> playerObject;
  int currentLocation = -1;  // what nextLocation held before the last move; -1 after a wrap
  int nextLocation = -1;     // the waypoint being walked to, or last reached
  int tempLocation = -1;     // chosen by the last move
  engine::Ref<engine::NavMeshAgent> NavAgent;
  bool isDeactive = false;
  bool isDistracted = false;
  bool isLoop = false;
  engine::Ref<engine::SceneObject> Obj;  // the adult's model, turned to each waypoint's facing
  bool isCamera = false;  // drives a camera: arrivals change no animation, the route never loops
  bool isGhost = false;   // pranked already: walks become runs
  engine::Vec3 randomPosition;
  bool moveRandomInWayPoints = false;

  BasicCallBack OnWayPointReached;
  BasicCallBack OnMoveStart;
  // Whatever scene or level code subscribed; raised when the player skips a cut-scene.
  BasicCallBack OnCinematicEnd;

  void Init(std::vector<engine::Ref<WayPoint>> pWayPointsData, float startDelay, bool pIsloop, bool randomWaypoints);
  engine::Routine Move(float waitTime);
  void MoveToNextPosition();
  void Deactivate() { isDeactive = true; }
  void Distract(engine::Vec3 distractPoint);
  void redowayPointsMovement();
  void redowayPointsMovementWithoutWait();
  void lookAtTarget(engine::Vec3 targetAngle, float time, bool isLocal);
  void SetActiveObject();
  engine::Routine PickRandomTargetLocation(engine::Vec3 center, float range);
  void RedirectPath(engine::Ref<WayPoint> temp);
  // A switched-off agent forgets its path: switched on again, the adult walks on to the waypoint
  // it was walking to (one it has not reached yet).
  void resumeLeg();

  void awake() override;
  void start() override;
  void onTriggerEnter(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<WayPointMovement>& t);
  static void resetStatics() { getReady = false; }

 private:
  bool isAlerted() const;
  // The route entry at `index`, or null (with a log line naming the route) when it is missing.
  WayPoint* wayPointAt(int index) const;
  bool onRoute(const WayPoint* w) const;
  EnemyAnimationController* animationController() const;
  bool agentEnabled() const;
};
