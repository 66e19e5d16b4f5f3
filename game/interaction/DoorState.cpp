/*
 * Polls the card through a repeating call and switches the door's volume on once the card's value
 * is set.
 */
#include "game/interaction/DoorState.h"

#include "engine/physics/Collider.h"
#include "game/interaction/CardState.h"

void DoorState::describe(engine::TypeBuilder<DoorState>& t) {
  t.field("doorCard", &DoorState::doorCard).required().field("isCard", &DoorState::isCard).op("CheckCard", &DoorState::CheckCard);
}

void DoorState::start() { invokeRepeating("CheckCard", kCheckSeconds, kCheckSeconds); }

void DoorState::CheckCard() {
  // A missing doorCard or CardState counts as not taken and leaves the volume as it is.
  auto* card = doorCard ? doorCard->getComponent<CardState>() : nullptr;
  isCard = card && card->cardValue;
  if (!isCard) return;
  if (auto* volume = getComponent<engine::BoxCollider>()) volume->setEnabled(true);
}
