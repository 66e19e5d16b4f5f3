/*
 * Polls at a fixed interval until the relay's foundPlayer is set and the child is near and in
 * view, then plays the subclass's cue. The routine ends after that, or once playerHidden() is true
 * at a loop test.
 */
#include "game/enemy/ProximitySound.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "game/core/Constant.h"
#include "game/enemy/AlertComponent.h"

void ProximitySound::start() {
  target = engine().findWithTag(Constant::TAG::PLAYER);
  alert = engine().findObjectOfType<AlertComponent>();
  startRoutine(check());
}

engine::Routine ProximitySound::check() {
  while (!foundPlayer && !playerHidden()) {
    co_await engine::wait(interval);
    if (!alert || !alert->foundPlayer || !childInClearView()) continue;
    // Set even when cue() gives null, so a missing sound also ends the polling.
    foundPlayer = true;
    if (engine::AudioSource* sound = cue()) sound->play();
  }
}

bool ProximitySound::childInClearView() const {
  if (!target) return false;
  const engine::Vec3 from = transform().position();
  const engine::Vec3 to = target->transform().position();
  if (engine::Vec3::distance(from, to) >= distance) return false;
  // The first object hit must be the child; anything in between hides it.
  auto hit = engine::physics(engine()).raycast(from, to - from);
  return hit && hit->object && hit->object->compareTag(Constant::TAG::PLAYER);
}

void ProximitySound::describe(engine::TypeBuilder<ProximitySound>& t) {
  t.field("distance", &ProximitySound::distance).field("interval", &ProximitySound::interval);
}
