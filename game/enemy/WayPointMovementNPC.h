// A secondary character's patrol: a looping route of its own waypoints, walked with the nav agent,
// each waypoint setting the state to walk there and the state and facing on arrival. A character
// can be drawn off its route to a point (the tapped "Penelope" calls everyone to the child) and
// held still (stunned) without losing its place on the route.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "game/enemy/WayPointNPC.h"

namespace engine {
class NavMeshAgent;
}
class Animation_Controller;
class NPC_Controller;

class WayPointMovementNPC : public engine::Component {
 public:
  bool isDeactive = false;
  bool isLoop = false;
  engine::Ref<engine::SceneObject> NPC_Obj;  // the model turned by the facing tweens
  std::vector<engine::Ref<WayPointNPC>> wayPointsData;
  int nextLocation = -1;
  int currentLocation = -1;
  engine::Ref<engine::NavMeshAgent> NavAgent;
  bool isDistracted = false;
  engine::Ref<Animation_Controller> npc_animationcontroller;
  engine::Ref<NPC_Controller> npc_controller;
  engine::Ref<WayPointNPC> distract_wayPoint;  // moved to the distraction point; its speed and state are used

  void Init(std::vector<engine::Ref<WayPointNPC>> pWayPointsData, bool pIsloop, float startDelay);
  engine::Routine Move(float waitTime);
  void MoveToNextPosition();
  void Deactivate() { isDeactive = true; }
  void Distract(engine::Vec3 pointForDistraction);
  void redowayPointsMovementWithWait(float t);
  void lookAtTarget(engine::Vec3 targetAngle, float time, bool isLocal);

  void awake() override;
  void start() override;
  void onTriggerEnter(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<WayPointMovementNPC>& t);

 private:
  bool stunnedOrAlerted(bool includeAlert) const;
  void setState(ANIMATION_STATES state) const;
};
