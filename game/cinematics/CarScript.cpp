/*
 * Drives a car away when an adult enters its trigger, and brings the adult back later.
 * onTriggerEnter hides the adult, starts the movement, the sound and the wheels, and schedules
 * DisableState. update() moves the car while the move flag is set, and DisableState undoes the
 * drive, sets the neighbour going again and switches the car off.
 */
#include "game/cinematics/CarScript.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/core/Constant.h"
#include "game/enemy/AlertComponent.h"
#include "game/enemy/WayPointMovement.h"

void CarScript::describe(engine::TypeBuilder<CarScript>& t) {
  t.field("move", &CarScript::move)
      .field("enemy", &CarScript::enemy)
      .field("tire1", &CarScript::tire1)
      .field("tire2", &CarScript::tire2)
      .field("tire3", &CarScript::tire3)
      .field("tire4", &CarScript::tire4)
      .field("carSound", &CarScript::carSound)
      .field("neighborObj", &CarScript::neighborObj)
      .field("neighbor", &CarScript::neighbor)
      .op("DisableState", &CarScript::DisableState);
}

void CarScript::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::ENEMY)) return;
  // Kept so that DisableState can switch the same adult back on.
  enemy = &other.gameObject();
  enemy->setActive(false);
  move = true;
  setDriving(true);
  if (carSound) carSound->play();
  // Wheels that are not set are skipped, so a car may have fewer than four.
  for (auto* tire : {&tire1, &tire2, &tire3, &tire4})
    if (*tire) engine::tweens(engine()).rotate(**tire, engine::Vec3{10000, 0, 0}, 10, engine::Space::Local);
  invoke("DisableState", kAwaySeconds);
}

void CarScript::update() {
  // The car travels against its own up axis, so the way its model is turned decides the direction.
  // Scaling by deltaTime keeps the speed the same at any frame rate.
  if (move) transform().setPosition(transform().position() - transform().up() * (kSpeed * time().deltaTime));
}

// The car's own clip, where it has one, drives while it does (its events sound the engine).
void CarScript::setDriving(bool on) {
  if (auto* anim = getComponent<engine::Animator>())
    if (anim->hasParameter("Driving")) anim->setBool("Driving", on);
}

void CarScript::DisableState() {
  move = false;
  setDriving(false);
  if (enemy) enemy->setActive(true);
  if (neighborObj) {
    // A destination at the neighbour's own position drops the walk in progress; after that the
    // patrol takes up its waypoints again without a wait.
    if (auto* agent = neighborObj->getComponent<engine::NavMeshAgent>())
      agent->setDestination(neighborObj->transform().position());
    if (auto* patrol = neighborObj->getComponent<WayPointMovement>()) patrol->redowayPointsMovementWithoutWait();
  }
  if (neighbor)
    if (auto* relay = neighbor->getComponent<AlertComponent>()) relay->StartLookingForTarget();
  // Comes last, once the adult and the neighbour have been seen to, and takes the car out of the
  // scene.
  gameObject().setActive(false);
}
