/*
 * Takes the card once the child's collider enters: the flag is set, the sound played, and the card
 * switched off last.
 */
#include "game/interaction/CardState.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/audio/SoundManager.h"
#include "game/core/Constant.h"

void CardState::describe(engine::TypeBuilder<CardState>& t) {
  t.field("cardValue", &CardState::cardValue).field("cardSound", &CardState::cardSound).field("soundMgr", &CardState::soundMgr);
}

void CardState::start() {
  // Clears any value loaded from the scene, so the card starts untaken.
  cardValue = false;
  soundMgr = engine().findObjectOfType<SoundManager>();
}

void CardState::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::PLAYER)) return;
  cardValue = true;
  // Played through the manager, as the card itself goes inactive next.
  if (soundMgr) soundMgr->PlaySound(SoundManager::SoundEfect::CARD_COLLECTION);
  gameObject().setActive(false);
}
