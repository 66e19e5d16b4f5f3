#include "game/interaction/InteractionTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/interaction/AngryReaction.h"
#include "game/interaction/BlanketTrigger.h"
#include "game/interaction/CatPlaced.h"
#include "game/interaction/ChairReaction.h"
#include "game/interaction/DoorTypes.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/OnMouseTrap.h"
#include "game/interaction/PinReaction.h"
#include "game/interaction/TrapReaction.h"
#include "game/interaction/VandalizeFloorReaction.h"

void registerInteractionTypes(engine::TypeRegistry& registry) {
  registry.add<Interactable>("Interactable");
  registerDoorTypes(registry);
  registry.add<TrapReaction>("TrapReaction");
  registry.add<AngryReaction>("AngryReaction");
  registry.add<PinReaction>("PinReaction");
  registry.add<ChairReaction>("ChairReaction");
  registry.add<OnMouseTrap>("OnMouseTrap");
  registry.add<BlanketTrigger>("BlanketTrigger");
  registry.add<VandalizeFloorReaction>("VandalizeFloorReaction");
  registry.add<CatPlaced>("CatPlaced");
}

void resetInteractionStatics() {
  Interactable::resetStatics();
  TrapReaction::resetStatics();
  AngryReaction::resetStatics();
  PinReaction::resetStatics();
  ChairReaction::resetStatics();
  OnMouseTrap::resetStatics();
  BlanketTrigger::resetStatics();
  VandalizeFloorReaction::resetStatics();
  CatPlaced::resetStatics();
}
