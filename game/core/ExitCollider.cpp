/*
 * Swaps a building's inside sound for its exit sound when the player enters, then retires the
 * volume.
 */
#include "game/core/ExitCollider.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/core/Constant.h"

void ExitCollider::describe(engine::TypeBuilder<ExitCollider>& t) {
  t.field("internalSound", &ExitCollider::internalSound)
      .field("exitSound", &ExitCollider::exitSound)
      .field("entranceCollider", &ExitCollider::entranceCollider);
}

void ExitCollider::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::PLAYER)) return;
  if (internalSound) internalSound->stop();
  if (entranceCollider) entranceCollider->setActive(true);
  // Played at a point in the world rather than from a source on this object, which the next line
  // switches off.
  if (exitSound) engine::AudioSource::playClipAtPoint(engine(), exitSound, transform().position());
  gameObject().setActive(false);
}

// There is no tag test here: whichever collider leaves, the time scale goes back to 1.
void ExitCollider::onTriggerExit(engine::Collider&) { engine().time().timeScale = 1; }
