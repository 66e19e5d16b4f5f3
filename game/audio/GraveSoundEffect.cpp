/*
 * Plays the grave sound on the player's first entry, then switches the grave off so it cannot
 * sound again.
 */
#include "game/audio/GraveSoundEffect.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/audio/SoundManager.h"
#include "game/core/Constant.h"

void GraveSoundEffect::describe(engine::TypeBuilder<GraveSoundEffect>& t) {
  t.field("soundmanager", &GraveSoundEffect::soundmanager);
}

// Replaces any value from scene data. If no SoundManager is found, the grave still disappears, but
// silently.
void GraveSoundEffect::start() { soundmanager = engine().findObjectOfType<SoundManager>(); }

void GraveSoundEffect::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::PLAYER)) return;
  if (auto* volume = gameObject().getComponent<engine::BoxCollider>()) volume->setEnabled(false);
  if (soundmanager) soundmanager->PlaySound(SoundManager::SoundEfect::GRAVE_SOUND);
  gameObject().setActive(false);
}
