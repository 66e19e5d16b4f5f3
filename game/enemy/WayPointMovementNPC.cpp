/*
 * Drives the route as a cycle between a timed coroutine and a trigger event. Move waits, then
 * MoveToNextPosition advances nextLocation, switches on that waypoint's volume and sends the agent
 * there; onTriggerEnter accepts only that volume and starts the next Move with the waypoint's own
 * wait. nextLocation is the state that joins the two halves, so code that changes it decides both
 * where the next walk goes and which arrival counts. Distract breaks the cycle, and
 * redowayPointsMovementWithWait starts it again.
 */
#include "game/enemy/WayPointMovementNPC.h"

#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/core/Constant.h"
#include "game/enemy/Animation_Controller.h"
#include "game/enemy/NPC_Controller.h"

namespace {
constexpr float kStartDelay = 1;
constexpr float kTurnToRoute = 0.2f;
constexpr float kTurnOnArrival = 1;
}  // namespace

// Each of the three may be missing: the code below tests them before use, so a character without
// an agent still changes state and turns.
void WayPointMovementNPC::awake() {
  NavAgent = getComponent<engine::NavMeshAgent>();
  npc_animationcontroller = getComponent<Animation_Controller>();
  npc_controller = getComponent<NPC_Controller>();
}

// Every character's route loops; the first walk comes a second after the scene starts.
void WayPointMovementNPC::start() { Init(wayPointsData, true, kStartDelay); }

void WayPointMovementNPC::Init(std::vector<engine::Ref<WayPointNPC>> pWayPointsData, bool pIsloop, float startDelay) {
  isLoop = pIsloop;
  wayPointsData = std::move(pWayPointsData);
  if (!wayPointsData.empty()) startRoutine(Move(startDelay));
}

// A release is noticed only at the end of a step: with a waitTime of 5, a character let go 1 s
// into a step walks on 4 s later.
engine::Routine WayPointMovementNPC::Move(float waitTime) {
  co_await engine::wait(waitTime);
  // Held (stunned): wait again in steps of the same length until released.
  while (isDeactive) co_await engine::wait(waitTime > 0 ? waitTime : 0.1f);
  MoveToNextPosition();
}

void WayPointMovementNPC::MoveToNextPosition() {
  const int count = static_cast<int>(wayPointsData.size());
  // Returning here schedules nothing, so a stunned character stays put until Move or this method
  // is called again.
  if (count == 0 || stunnedOrAlerted(false)) return;
  // With 3 waypoints, nextLocation 2 is the last: a looping route resets it to -1 and the
  // increment below makes it 0.
  if (nextLocation >= count - 1) {
    if (!isLoop) return;
    nextLocation = currentLocation = -1;
  }
  currentLocation = nextLocation;
  ++nextLocation;
  WayPointNPC* target = wayPointsData[nextLocation].get();
  if (!target) {
    engine().log().write("WayPointMovementNPC on \"" + gameObject().path() + "\": route entry " +
                         std::to_string(nextLocation) + " names no waypoint; the move is skipped");
    return;
  }
  // Arrival switched this volume off, so without this a second lap would never register the
  // waypoint.
  if (auto* volume = target->getComponent<engine::BoxCollider>()) volume->setEnabled(true);
  if (NavAgent) NavAgent->speed = target->Navmesh_speed;
  setState(target->Animation_toReach_WayPoint);
  // Zero local angles bring the model back in line with its parent, undoing the world facing taken
  // at the last stop.
  lookAtTarget({0, 0, 0}, kTurnToRoute, true);
  if (NavAgent && NavAgent->enabled()) NavAgent->setDestination(target->transform().position());
}

void WayPointMovementNPC::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::WAY_POINT)) return;
  // Before the first move nextLocation is -1, which must not be used as an index.
  if (nextLocation < 0 || nextLocation >= static_cast<int>(wayPointsData.size())) return;
  WayPointNPC* target = wayPointsData[nextLocation].get();
  if (!target || &target->gameObject() != &other.gameObject()) return;  // not the one walked to
  // Keeps the volume from firing again during the wait; MoveToNextPosition switches it back on.
  other.setEnabled(false);
  setState(target->Animation_OnReach_WayPoint);
  lookAtTarget(target->transform().eulerAngles(), kTurnOnArrival, false);
  // A one-waypoint route stays at its waypoint.
  if (wayPointsData.size() > 1) startRoutine(Move(target->waitTime));
}

void WayPointMovementNPC::Distract(engine::Vec3 pointForDistraction) {
  // An alert blocks a distraction but not the ordinary walk, which asks about the stun alone.
  if (stunnedOrAlerted(true)) return;
  WayPointNPC* spare = distract_wayPoint.get();
  if (spare) spare->transform().setPosition(pointForDistraction);
  if (NavAgent) NavAgent->setDestination(pointForDistraction);
  // Stepping back makes the next move repeat the interrupted leg: walking to 2 leaves 1 here, and
  // MoveToNextPosition raises it to 2 again.
  if (nextLocation != 0) --nextLocation;
  if (spare) {
    if (NavAgent) NavAgent->speed = spare->Navmesh_speed;
    setState(spare->Animation_toReach_WayPoint);
  }
  isDistracted = true;
  lookAtTarget({0, 0, 0}, kTurnToRoute, true);
}

void WayPointMovementNPC::redowayPointsMovementWithWait(float t) {
  isDistracted = false;
  std::ostringstream line;
  line << "Value to time is " << t;
  engine().log().write(line.str());
  startRoutine(Move(t));
}

void WayPointMovementNPC::lookAtTarget(engine::Vec3 targetAngle, float time, bool isLocal) {
  if (NPC_Obj)
    engine::tweens(engine()).rotate(*NPC_Obj, targetAngle, time, isLocal ? engine::Space::Local : engine::Space::World);
}

bool WayPointMovementNPC::stunnedOrAlerted(bool includeAlert) const {
  // Without a controller the character counts as neither stunned nor alerted.
  const NPC_Controller* c = npc_controller.get();
  return c && (c->stunned || (includeAlert && c->isAlert));
}

void WayPointMovementNPC::setState(ANIMATION_STATES state) const {
  if (npc_animationcontroller) npc_animationcontroller->ChangeAnimationState(state);
}

void WayPointMovementNPC::describe(engine::TypeBuilder<WayPointMovementNPC>& t) {
  t.field("isDeactive", &WayPointMovementNPC::isDeactive)
      .field("isLoop", &WayPointMovementNPC::isLoop)
      .field("NPC_Obj", &WayPointMovementNPC::NPC_Obj)
      .field("wayPointsData", &WayPointMovementNPC::wayPointsData)
      .field("distract_wayPoint", &WayPointMovementNPC::distract_wayPoint)
      .op("MoveToNextPosition", &WayPointMovementNPC::MoveToNextPosition)
      .op("Deactivate", &WayPointMovementNPC::Deactivate);
}
