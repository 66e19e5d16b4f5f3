/*
 * Splits the pet's roaming in two: a routine started on enable sends the agent to the latest found
 * point, and update() tells the animator whether it is still under way.
 */
#include "game/enemy/PetWander.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/enemy/RandomPointsOnNavMesh.h"

void PetWander::describe(engine::TypeBuilder<PetWander>& t) {
  t.field("points", &PetWander::points)
      .required()
      .field("agent", &PetWander::agent)
      .required()
      .field("animator", &PetWander::animator)
      .field("minPause", &PetWander::minPause)
      .field("maxPause", &PetWander::maxPause);
}

void PetWander::onEnable() { startRoutine(roam()); }

engine::Routine PetWander::roam() {
  while (true) {
    // Counted from the last order, not from arrival, so a long trot can be redirected midway.
    co_await engine::wait(engine().random().range(minPause, maxPause));
    // The search runs every frame; what it found last is fresh enough.
    if (points && agent && agent->enabled()) agent->setDestination(points->finalPoint);
  }
}

void PetWander::update() {
  if (!animator || !agent) return;
  const float left = agent->remainingDistance();
  // With a stopping distance of 0.5, a pet 0.55 away already stands.
  animator->setBool("Moving", agent->hasPath() && left > agent->stoppingDistance + 0.1f);
}
