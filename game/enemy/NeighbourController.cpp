#include "game/enemy/NeighbourController.h"

void NeighbourController::describe(engine::TypeBuilder<NeighbourController>& t) {
  t.field("bossDialogue", &NeighbourController::bossDialogue).required();
}

void NeighbourController::resetStatics() { OnAlert.clear(); }
