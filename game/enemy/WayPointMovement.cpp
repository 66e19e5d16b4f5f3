#include "game/enemy/WayPointMovement.h"

#include "engine/core/Engine.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/enemy/EnemyAnimationController.h"
#include "game/enemy/NeighbourController.h"
#include "game/enemy/RandomPointsOnNavMesh.h"

void WayPointMovement::awake() { NavAgent = getComponent<engine::NavMeshAgent>(); }

void WayPointMovement::start() {
  getReady = false;
  playerObject = engine().findWithTag(Constant::TAG::PLAYER);
  if (!getComponent<NeighbourController>())
    engine().log().write("WayPointMovement on \"" + gameObject().path() +
                         "\": the object carries no NeighbourController, so the patrol cannot tell when it is alerted");
  if (isSelfInit) {
    isLoop = false;
    moveRandomInWayPoints = false;
    startRoutine(Move(0));
  }
}

void WayPointMovement::Init(std::vector<engine::Ref<WayPoint>> pWayPointsData, float startDelay, bool pIsloop,
                            bool randomWaypoints) {
  wayPointsData = std::move(pWayPointsData);
  isLoop = pIsloop;
  moveRandomInWayPoints = randomWaypoints;
  startRoutine(Move(startDelay));
}

engine::Routine WayPointMovement::Move(float waitTime) {
  co_await engine::wait(waitTime);
  if (!isDistracted && !isDeactive && !isAlerted()) MoveToNextPosition();
}

void WayPointMovement::MoveToNextPosition() {
  const int count = static_cast<int>(wayPointsData.size());
  if (count == 0) return;
  int k;
  if (moveRandomInWayPoints) {
    currentLocation = nextLocation;
    k = engine().random().range(0, count);  // may draw the one it holds: it walks there again
  } else {
    // At the end (or past it, after Init handed over a shorter route).
    if (nextLocation >= count - 1) {
      if (!isLoop || isCamera) return;
      currentLocation = nextLocation = -1;
    }
    k = nextLocation + 1;
    currentLocation = nextLocation;
  }
  tempLocation = nextLocation = k;

  WayPoint* target = wayPointAt(k);
  if (!target) return;
  if (auto* volume = target->getComponent<engine::BoxCollider>()) {
    // A volume still on from the start may already hold the adult (it starts on that spot, and its
    // entry came before the round began): switched off and on, the entry counts again. Otherwise a
    // first draw of that spot never arrived and the adult stood there for the rest of the level.
    if (volume->enabled()) volume->setEnabled(false);
    volume->setEnabled(true);
  }
  if (agentEnabled()) {
    NavAgent->speed = target->navAgentSpeed;
    if (EnemyAnimationController* anim = animationController()) {
      anim->setAnimationSpeed(target->animationSpeedToReachWaypoint);
      anim->ChnageAnimationState(target->animationToReachWaypoint);
    }
    NavAgent->setDestination(target->transform().position());
  }
  if (!OnMoveStart.empty()) OnMoveStart.raise();
}

void WayPointMovement::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::WAY_POINT)) return;
  if (nextLocation < 0 || nextLocation >= static_cast<int>(wayPointsData.size())) return;
  if (isAlerted()) return;
  // Another adult's waypoint on the way is none of this one's business: taking it would switch its
  // volume off, and its own adult, walking there, would never arrive.
  if (!onRoute(other.gameObject().getComponent<WayPoint>())) return;

  other.setEnabled(false);
  if (isDistracted) {
    isDistracted = false;
  } else if (!OnWayPointReached.empty()) {
    engine().log().write("Waypoint has been reached");
    OnWayPointReached.raise();
  }
  if (!isCamera)
    if (auto* entered = other.gameObject().getComponent<WayPoint>())
      if (EnemyAnimationController* anim = animationController()) anim->ChnageAnimationState(entered->animationToPlay);

  // Facing and wait come from the waypoint walked to (on a sound route, the one entered).
  if (WayPoint* target = wayPointAt(nextLocation)) {
    lookAtTarget(target->transform().eulerAngles(), 0.01f, false);
    startRoutine(Move(target->waitTime));
  }
}

void WayPointMovement::Distract(engine::Vec3 distractPoint) {
  if (NavAgent) NavAgent->setDestination(distractPoint);
  // Step back one so that the next move targets the same waypoint again; never below the first,
  // or no arrival would count and the distraction would never end.
  if (nextLocation > 0) --nextLocation;
  if (EnemyAnimationController* anim = animationController()) anim->ChnageAnimationState(Enemy_States::Walk);
  isDistracted = true;
  if (Obj) engine::tweens(engine()).rotate(*Obj, engine::Vec3{0, 0, 0}, 0.3f, engine::Space::Local);
}

void WayPointMovement::redowayPointsMovement() {
  startRoutine(Move(5));
  if (!OnWayPointReached.empty()) OnWayPointReached.raise();
}

void WayPointMovement::redowayPointsMovementWithoutWait() { startRoutine(Move(0)); }

void WayPointMovement::resumeLeg() {
  WayPoint* target = wayPointAt(nextLocation);
  if (!target || !agentEnabled() || NavAgent->hasPath() || isAlerted() || isDistracted) return;
  auto* volume = target->getComponent<engine::BoxCollider>();
  if (volume && volume->enabled()) NavAgent->setDestination(target->transform().position());
}

void WayPointMovement::lookAtTarget(engine::Vec3 targetAngle, float time, bool isLocal) {
  if (Obj) engine::tweens(engine()).rotate(*Obj, targetAngle, time, isLocal ? engine::Space::Local : engine::Space::World);
}

void WayPointMovement::SetActiveObject() { gameObject().setActive(false); }

engine::Routine WayPointMovement::PickRandomTargetLocation(engine::Vec3 center, float range) {
  engine::NavigationSystem* nav = engine::navigation(engine());
  while (true) {
    const engine::Vec3 p = RandomPointsOnNavMesh::insideUnitSphere(engine().random());
    std::optional<engine::Vec3> hit;
    if (nav) hit = nav->samplePosition(center + engine::Vec3{p.x, 0, p.z} * range, 1.0f);
    if (hit) {
      randomPosition = *hit;
      if (WayPoint* first = wayPointAt(0)) {
        first->transform().setPosition(*hit);
        if (auto* volume = first->getComponent<engine::BoxCollider>()) {
          volume->setEnabled(true);
          volume->setSize({1, 10, 1});
        }
        if (agentEnabled()) NavAgent->setDestination(first->transform().position());
      }
      if (!OnMoveStart.empty()) OnMoveStart.raise();
      co_await engine::wait(0.1);
      co_return;
    }
    co_await engine::wait(0.1);
  }
}

void WayPointMovement::RedirectPath(engine::Ref<WayPoint> temp) {
  if (!temp) return;
  if (NavAgent) NavAgent->setDestination(temp->transform().position());
  for (auto& entry : wayPointsData) entry = temp;
}

bool WayPointMovement::isAlerted() const {
  auto* controller = getComponent<NeighbourController>();
  return controller && controller->isAlert;
}

bool WayPointMovement::onRoute(const WayPoint* w) const {
  for (const auto& entry : wayPointsData)
    if (entry.get() == w) return true;
  return false;
}

WayPoint* WayPointMovement::wayPointAt(int index) const {
  if (index < 0 || index >= static_cast<int>(wayPointsData.size())) return nullptr;
  if (WayPoint* w = wayPointsData[index].get()) return w;
  engine().log().write("WayPointMovement on \"" + gameObject().path() + "\": route entry " + std::to_string(index) +
                       " names no waypoint; the move is skipped");
  return nullptr;
}

EnemyAnimationController* WayPointMovement::animationController() const {
  return getComponent<EnemyAnimationController>();
}

bool WayPointMovement::agentEnabled() const { return NavAgent && NavAgent->enabled(); }

void WayPointMovement::describe(engine::TypeBuilder<WayPointMovement>& t) {
  t.field("isSelfInit", &WayPointMovement::isSelfInit)
      .field("wayPointsData", &WayPointMovement::wayPointsData)
      .field("isLoop", &WayPointMovement::isLoop)
      .field("Obj", &WayPointMovement::Obj)
      .field("isCamera", &WayPointMovement::isCamera)
      .field("moveRandomInWayPoints", &WayPointMovement::moveRandomInWayPoints)
      .op("MoveToNextPosition", &WayPointMovement::MoveToNextPosition)
      .op("Deactivate", &WayPointMovement::Deactivate)
      .op("redowayPointsMovement", &WayPointMovement::redowayPointsMovement)
      .op("redowayPointsMovementWithoutWait", &WayPointMovement::redowayPointsMovementWithoutWait)
      .op("SetActiveObject", &WayPointMovement::SetActiveObject);
}
