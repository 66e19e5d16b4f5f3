/*
 * Connects an adult's waypoint event to a relay's looking switch. BindEvent() makes the
 * connection, onWayPointReached() finds the relay, and the subclass's switchLooking() decides
 * which way it goes. The patrol and the relay are found by separate tags.
 */
#include "game/enemy/DetectionHook.h"

#include "engine/core/Engine.h"
#include "game/core/Constant.h"
#include "game/enemy/AlertComponent.h"
#include "game/enemy/WayPointMovement.h"

void DetectionHook::BindEvent() {
  // The old patrol is released first, so binding again neither leaves a stale handler nor doubles
  // it.
  if (CineCam) CineCam->OnWayPointReached.remove(this, &DetectionHook::onWayPointReached);
  engine::SceneObject* enemy = engine().findWithTag(Constant::TAG::ENEMY);
  CineCam = enemy ? enemy->getComponent<WayPointMovement>() : nullptr;
  if (CineCam) CineCam->OnWayPointReached.add(this, &DetectionHook::onWayPointReached);
}

// Enabling the object again does not bind it; BindEvent() has to be called once more.
void DetectionHook::onDisable() {
  if (CineCam) CineCam->OnWayPointReached.remove(this, &DetectionHook::onWayPointReached);
}

// The lookup is repeated for each event, so a change of the tagged object is picked up.
AlertComponent* DetectionHook::taggedRelay() const {
  engine::SceneObject* tagged = engine().findWithTag("alert");
  return tagged ? tagged->getComponent<AlertComponent>() : nullptr;
}

void DetectionHook::onWayPointReached() {
  if (AlertComponent* relay = taggedRelay()) switchLooking(*relay);
}

void DetectionHook::describe(engine::TypeBuilder<DetectionHook>& t) { t.op("BindEvent", &DetectionHook::BindEvent); }

void EnableDetection::switchLooking(AlertComponent& relay) { relay.StartLookingForTarget(); }

void EnableDetection::describe(engine::TypeBuilder<EnableDetection>& t) {
  // The operation takes the same path as a waypoint event, so it works without a bound patrol.
  t.base<DetectionHook>().op("EnableNeighborDetection", &EnableDetection::EnableNeighborDetection);
}

// Looking is already off before the first waypoint is reached.
void DisableDetection::start() {
  if (AlertComponent* relay = taggedRelay()) relay->StopLookingForTarget();
}

void DisableDetection::switchLooking(AlertComponent& relay) { relay.StopLookingForTarget(); }

void DisableDetection::describe(engine::TypeBuilder<DisableDetection>& t) {
  t.base<DetectionHook>().op("DisableNeighborDetection", &DisableDetection::DisableNeighborDetection);
}
