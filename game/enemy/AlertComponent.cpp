#include "game/enemy/AlertComponent.h"

#include "engine/core/Engine.h"

void AlertComponent::StartLookingForTarget() {
  engine().log().write("Startttt");
  foundPlayer = false;
  if (chaseSound) chaseSound->stop();
}

void AlertComponent::StopLookingForTarget() {
  engine().log().write("Stopppp");
  foundPlayer = true;
  if (chaseSound) chaseSound->stop();
  if (detectionSound) detectionSound->setActive(false);
}

void AlertComponent::describe(engine::TypeBuilder<AlertComponent>& t) {
  t.field("chaseSound", &AlertComponent::chaseSound).field("detectionSound", &AlertComponent::detectionSound);
}
