/*
 * Flies a camera rig along a list of waypoints and gives play back at the end. Init stores the
 * path and starts Move, which waits and then has MoveToNextPosition send the nav agent one leg
 * further. update() notices the arrival and starts the next Move, until the last leg switches on
 * the rig's own trigger volume. Touching that volume calls EndFlight, which raises OnCinematicEnd;
 * HandBack, its handler, restores the controls and view and destroys the rig. A skip raises the
 * same event, and ended_ keeps the ending from running twice.
 */
#include "game/cinematics/CameraWayPointMovement.h"

#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/cinematics/CutScene.h"
#include "game/core/LevelSpawner.h"
#include "game/enemy/WayPoint.h"
#include "game/enemy/WayPointMovement.h"
#include "game/ui/hud/Assistant.h"
#include "game/ui/hud/HUD.h"

void CameraWayPointMovement::describe(engine::TypeBuilder<CameraWayPointMovement>& t) {
  t.field("wayPointsData", &CameraWayPointMovement::wayPointsData)
      .required()
      .field("currentLocation", &CameraWayPointMovement::currentLocation)
      .field("nextLocation", &CameraWayPointMovement::nextLocation)
      .field("tempLocation", &CameraWayPointMovement::tempLocation)
      .field("playerObject", &CameraWayPointMovement::playerObject)
      .field("Obj", &CameraWayPointMovement::Obj)
      .field("isDeactive", &CameraWayPointMovement::isDeactive)
      .field("NavAgent", &CameraWayPointMovement::NavAgent)
      .field("flyOnStart", &CameraWayPointMovement::flyOnStart)
      .field("startDelay", &CameraWayPointMovement::startDelay)
      .field("holdAtWayPoint", &CameraWayPointMovement::holdAtWayPoint)
      .field("arriveDistance", &CameraWayPointMovement::arriveDistance)
      .field("playerCamera", &CameraWayPointMovement::playerCamera)
      .field("startAdultsAtEnd", &CameraWayPointMovement::startAdultsAtEnd)
      .op("MoveToNextPosition", &CameraWayPointMovement::MoveToNextPosition)
      .op("EndFlight", &CameraWayPointMovement::EndFlight)
      .op("HandBack", &CameraWayPointMovement::HandBack);
}

void CameraWayPointMovement::awake() {
  if (!NavAgent) NavAgent = getComponent<engine::NavMeshAgent>();
  // Off from the beginning, so that nothing the rig touches before its last leg can end the
  // flight.
  setEndVolume(false);
  // Added in awake so that the handler is in place before any flight begins or is skipped.
  OnCinematicEnd.add(this, &CameraWayPointMovement::HandBack);
}

void CameraWayPointMovement::start() {
  playerObject = engine().findWithTag(Constant::TAG::PLAYER);
  // Without flyOnStart the rig holds nobody and stays still until someone calls Init or Move.
  if (!flyOnStart) return;
  if (playerCamera) playerCamera->setActive(false);
  hud_ = cutscene::hud(engine());
  if (hud_) {
    hud_->DisableHudElements();
    hud_->PlayerMovementZeroSpeed();
  }
  // Tells update() to keep the controls hidden, and HandBack that it has something to restore.
  holding_ = true;
  Init(wayPointsData, startDelay, false);
}

void CameraWayPointMovement::Init(std::vector<engine::Ref<WayPoint>> pWayPointsData, float delay, bool /*pIsloop*/) {
  // start() passes this very member, but the parameter is a copy, so moving it back loses nothing.
  // The location indices are not reset: a second Init goes on from the index reached, not from the
  // first waypoint.
  wayPointsData = std::move(pWayPointsData);
  startRoutine(Move(delay));
}

engine::Routine CameraWayPointMovement::Move(float waitTime) {
  co_await engine::wait(waitTime);
  // Tested after the wait, so setting isDeactive during the delay still stops the leg.
  if (!isDeactive) MoveToNextPosition();
}

WayPoint* CameraWayPointMovement::wayPointAt(int index) const {
  if (index < 0 || index >= static_cast<int>(wayPointsData.size())) return nullptr;
  return wayPointsData[index].get();
}

void CameraWayPointMovement::MoveToNextPosition() {
  const int count = static_cast<int>(wayPointsData.size());
  // nextLocation starts at -1 and is the index last headed for. With three waypoints the calls go
  // to 0, 1 and 2, and a fourth returns here because 2 + 1 is not below 3.
  if (nextLocation + 1 >= count) return;
  currentLocation = nextLocation;
  nextLocation = tempLocation = nextLocation + 1;
  WayPoint* target = wayPointAt(tempLocation);
  if (target)
    if (auto* volume = target->getComponent<engine::BoxCollider>()) volume->setEnabled(true);
  const bool last = nextLocation == count - 1;
  // At the end of its path the rig looks back over the way it came.
  if (nextLocation != 0 && last)
    lookAtTarget({0, 180, 0}, 2, true);
  else
    lookAtTarget({0, 0, 0}, 0.1f, true);
  // From now on a collider meeting the rig ends the flight. A path of a single waypoint gets here
  // on its first leg, without the look back.
  if (last) setEndVolume(true);
  if (target && NavAgent && NavAgent->isActiveAndEnabled() && NavAgent->enabled()) {
    NavAgent->setDestination(target->transform().position());
    // Set only when the agent was really given a destination; otherwise update() has no arrival to
    // wait for and starts no further leg.
    legActive_ = true;
  }
}

void CameraWayPointMovement::update() {
  // The HUD's own start-up (the joystick's reset, the hint bar's first slide) may bring controls
  // back: they stay hidden while the flight shows.
  if (holding_ && hud_) hud_->DisableHudElements();
  if (!legActive_ || !NavAgent || holdAtWayPoint < 0) return;
  // While the path is still being worked out, the remaining distance says nothing about this leg,
  // so it is not judged yet.
  if (NavAgent->pathPending() || NavAgent->remainingDistance() > arriveDistance) return;
  // Cleared before the routine starts, so one arrival starts one Move; left set, each further
  // frame at the waypoint would start another.
  legActive_ = false;
  startRoutine(Move(holdAtWayPoint));
}

void CameraWayPointMovement::lookAtTarget(engine::Vec3 targetAngle, float time, bool isLocal) {
  if (Obj) engine::tweens(engine()).rotate(*Obj, targetAngle, time, isLocal ? engine::Space::Local : engine::Space::World);
}

void CameraWayPointMovement::onTriggerEnter(engine::Collider&) { EndFlight(); }

void CameraWayPointMovement::EndFlight() {
  // ended_ is read here but set in HandBack, which has the same guard. Setting it here would make
  // HandBack return at once, and the controls would not come back.
  if (ended_) return;
  // When the search finds no player, the one found in start() is kept.
  if (engine::SceneObject* player = engine().findWithTag(Constant::TAG::PLAYER)) playerObject = player;
  if (playerObject) playerObject->setActive(true);
  OnCinematicEnd.raise();
  if (engine::SceneObject* panel = engine().findWithTag("AssistantPanel"))
    if (auto* assistant = panel->getComponent<Assistant>()) assistant->onCloseTap();
}

void CameraWayPointMovement::HandBack() {
  if (ended_) return;
  ended_ = true;
  if (playerCamera) playerCamera->setActive(true);
  // Only a flight that took the controls gives them back; one begun by a direct Init leaves the
  // HUD as it is.
  if (holding_ && hud_) {
    hud_->EnableHudElements();
    hud_->PlayerMovementSpeedRegain();
  }
  if (startAdultsAtEnd)
    if (auto* spawner = engine().findObjectOfType<LevelSpawner>()) spawner->EnableMomDad();
  // The opening is over whichever way it ended: play may begin.
  WayPointMovement::getReady = true;
  engine().destroy(&gameObject());
}

void CameraWayPointMovement::setEndVolume(bool on) {
  // Applies to every collider on the rig's object, so one added for another purpose would be
  // switched along with the end volume.
  for (engine::Collider* c : getComponents<engine::Collider>()) c->setEnabled(on);
}
