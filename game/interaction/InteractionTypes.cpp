/*
 * Connects the interaction classes to the engine by name and puts their class-wide state back to
 * its starting values. Registration hands the registry one pair after another, a C++ type and the
 * string it goes by, while a type's fields and operations stay in its own describe. The reset is
 * separate work on static members, which belong to a class rather than to an object and so outlast
 * the objects of a level. A new class therefore needs its header and an add call here, and a reset
 * call too if it keeps statics that change during play.
 */
#include "game/interaction/InteractionTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/interaction/ActivityProps.h"
#include "game/interaction/AngryReaction.h"
#include "game/interaction/AnimatedPart.h"
#include "game/interaction/BasketWithWater.h"
#include "game/interaction/BlanketTrigger.h"
#include "game/interaction/BottleMixing.h"
#include "game/interaction/BottleSwaping.h"
#include "game/interaction/BreakAC.h"
#include "game/interaction/BurningEffect.h"
#include "game/interaction/CatPlaced.h"
#include "game/interaction/ChairReaction.h"
#include "game/interaction/DoorTypes.h"
#include "game/interaction/ChairWithPin.h"
#include "game/interaction/ChilliBowl.h"
#include "game/interaction/CookiePlacement.h"
#include "game/interaction/DetectPinObject.h"
#include "game/interaction/DoorOpenByCrowBar.h"
#include "game/interaction/EnemyInteraction.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/FreeCat.h"
#include "game/interaction/KeyBeneathDoorMat.h"
#include "game/interaction/OpenCage.h"
#include "game/interaction/sideTable.h"
#include "game/interaction/LevelEnd.h"
#include "game/interaction/LevelSwitches.h"
#include "game/interaction/LooseChair.h"
#include "game/interaction/Next.h"
#include "game/interaction/OilSpilt.h"
#include "game/interaction/OnMouseTrap.h"
#include "game/interaction/OnThroneTrap.h"
#include "game/interaction/PinReaction.h"
#include "game/interaction/PlaceRat.h"
#include "game/interaction/RatReaction.h"
#include "game/interaction/ShowOnAdultArrival.h"
#include "game/interaction/ThronePlacement.h"
#include "game/interaction/ToolPlacer.h"
#include "game/interaction/TrapReaction.h"
#include "game/interaction/TutorialCollect.h"
#include "game/interaction/VandalizeFloorReaction.h"
#include "game/interaction/VandalizeReaction.h"
#include "game/interaction/WaterBasketTrap.h"
#include "game/interaction/WaterTrap.h"
// The crazy scientist's lab
#include "game/interaction/ACBreak.h"
#include "game/interaction/ControlTerminal.h"
#include "game/interaction/LightInteraction.h"
#include "game/interaction/MagicObjectScript.h"
#include "game/interaction/ObjectInteraction.h"
// The mystery house's mission objects.
#include "game/interaction/Chokey.h"
#include "game/interaction/FreezerScript.h"
#include "game/interaction/SwapPictures.h"
#include "game/interaction/destruction.h"
#include "game/interaction/JamWindow.h"
#include "game/interaction/SecretObject.h"
#include "game/interaction/VandalizeFloor.h"
#include "game/interaction/SprayPaint.h"
#include "game/interaction/DonutCollection.h"
#include "game/interaction/CollectCrowbar.h"
#include "game/interaction/OpenBox.h"
#include "game/interaction/LockedDoor.h"
#include "game/interaction/CollectBucket.h"
#include "game/interaction/OpenWindow.h"
#include "game/interaction/PhotoSnap.h"
#include "game/interaction/Rose.h"

// Each name is a plain string that the compiler cannot check against the type beside it, so a slip
// goes unnoticed in the build. Renaming a class leaves its string as it was, and odd spellings
// such as sideTable or DisableSray must stay the same wherever the name is used. add is a template
// on the type, which is why the full headers are included above.
void registerInteractionTypes(engine::TypeRegistry& registry) {
  registry.add<Interactable>("Interactable");
  registry.add<TutorialCollect>("TutorialCollect");
  // Works on the same registry through a function of its own, so the names it brings do not appear
  // in this list.
  registerDoorTypes(registry);
  registry.add<PinReaction>("PinReaction");
  registry.add<BlanketTrigger>("BlanketTrigger");
  registry.add<VandalizeFloorReaction>("VandalizeFloorReaction");
  registry.add<CatPlaced>("CatPlaced");

  // Prank spots: where a collected object is put to use.
  registry.add<ChairWithPin>("ChairWithPin");
  registry.add<BreakAC>("BreakAC");
  registry.add<OilSpilt>("OilSpilt");
  registry.add<PlaceRat>("PlaceRat");
  registry.add<LooseChair>("LooseChair");
  registry.add<ThronePlacement>("ThronePlacement");
  registry.add<WaterTrap>("WaterTrap");
  registry.add<WaterBasketTrap>("WaterBasketTrap");
  registry.add<CookiePlacement>("CookiePlacement");
  registry.add<ToolPlacer>("ToolPlacer");
  registry.add<DoorOpenByCrowBar>("DoorOpenByCrowBar");
  registry.add<BottleMixing>("BottleMixing");

  // The adults' reactions when they walk into a prank.
  registry.add<EnemyInteraction>("EnemyInteraction");
  registry.add<TrapReaction>("TrapReaction");
  registry.add<AngryReaction>("AngryReaction");
  registry.add<ChairReaction>("ChairReaction");
  registry.add<OnMouseTrap>("OnMouseTrap");
  registry.add<VandalizeReaction>("VandalizeReaction");
  registry.add<RatReaction>("RatReaction");
  registry.add<OnThroneTrap>("OnThroneTrap");
  registry.add<BasketWithWater>("BasketWithWater");
  registry.add<ChilliBowl>("ChilliBowl");
  registry.add<BottleSwaping>("BottleSwaping");
  registry.add<BurningEffect>("BurningEffect");
  // LevelEnd needs its own entry beside its base EnemyInteraction: its describe takes over the
  // base's members, not the base's name.
  registry.add<LevelEnd>("LevelEnd");
  registry.add<Next>("Next");
  registry.add<DetectPinObject>("DetectPinObject");

  // Mission objects of the neighbour's house.
  registry.add<sideTable>("sideTable");
  registry.add<KeyBeneathDoorMat>("KeyBeneathDoorMat");
  registry.add<OpenCage>("OpenCage");
  registry.add<FreeCat>("FreeCat");

  // Activities and the level switches that make one house serve every level.
  registry.add<Rotate>("Rotate");
  registry.add<FidgetSpinner>("FidgetSpinner");
  registry.add<CoffeeDrink>("CoffeeDrink");
  registry.add<WashClothes>("WashClothes");
  registry.add<AnimatedPart>("AnimatedPart");
  registry.add<ShowOnAdultArrival>("ShowOnAdultArrival");
  registry.add<PourCup>("PourCup");
  registry.add<CleanRoom>("CleanRoom");
  registry.add<RideAlong>("RideAlong");
  // From here to DisableNext the classes come from LevelSwitches.h. Their base LevelSwitch is left
  // out because its offInLevel is pure virtual, so no object of it can exist; the six classes that
  // override it are added instead.
  registry.add<DisableWindow>("DisableWindow");
  registry.add<DisableCloset>("DisableCloset");
  registry.add<DisableDoorMat>("DisableDoorMat");
  registry.add<DisablePicture>("DisablePicture");
  registry.add<DisableFreezer>("DisableFreezer");
  registry.add<DisableObject>("DisableObject");
  registry.add<Check>("Check");
  registry.add<DisableSray>("DisableSray");
  registry.add<SwitchOnOff>("SwitchOnOff");
  registry.add<SetActive>("SetActive");
  registry.add<PositionSetter>("PositionSetter");
  registry.add<DisableNext>("DisableNext");

  // The crazy scientist's lab.
  registry.add<ObjectInteraction>("ObjectInteraction");
  registry.add<ControlTerminal>("ControlTerminal");
  registry.add<MagicObjectScript>("MagicObjectScript");
  registry.add<LightInteraction>("LightInteraction");
  registry.add<ACBreak>("ACBreak");
  // The mystery house's mission objects.
  registry.add<Chokey>("Chokey");
  registry.add<FreezerScript>("FreezerScript");
  registry.add<SwapPictures>("SwapPictures");
  registry.add<destruction>("destruction");
  registry.add<JamWindow>("JamWindow");
  registry.add<SecretObject>("SecretObject");
  registry.add<VandalizeFloor>("VandalizeFloor");
  registry.add<SprayPaint>("SprayPaint");
  registry.add<DonutCollection>("DonutCollection");
  registry.add<CollectCrowbar>("CollectCrowbar");
  registry.add<OpenBox>("OpenBox");
  // Behaves exactly as Interactable does, so this separate name is all that sets it apart from a
  // plain mission object.
  registry.add<LockedDoor>("LockedDoor");
  registry.add<CollectBucket>("CollectBucket");
  registry.add<OpenWindow>("OpenWindow");
  registry.add<PhotoSnap>("PhotoSnap");
  registry.add<GiveRose>("GiveRose");
  registry.add<EnableRose>("EnableRose");
}

// Covers the classes whose resetStatics is called below and no others. A class derived from
// Interactable without a resetStatics of its own, such as JamWindow, inherits the base's, so
// listing it here would compile but merely clear the base statics a second time.
void resetInteractionStatics() {
  // Besides setting collectableValue to 0 this empties spriteChange, so icons subscribed before
  // the call hear nothing more until they subscribe again. It has to run before the next level's
  // icons are enabled, not after.
  Interactable::resetStatics();
  TrapReaction::resetStatics();
  AngryReaction::resetStatics();
  PinReaction::resetStatics();
  ChairReaction::resetStatics();
  OnMouseTrap::resetStatics();
  BlanketTrigger::resetStatics();
  VandalizeFloorReaction::resetStatics();
  CatPlaced::resetStatics();
  ChairWithPin::resetStatics();
  BreakAC::resetStatics();
  OilSpilt::resetStatics();
  PlaceRat::resetStatics();
  // LooseChair's onCollection raises isVandalize and no other method of the class lowers it.
  // Without this call a fresh chair would begin with getVandalizeBool() already true.
  LooseChair::resetStatics();
  ThronePlacement::resetStatics();
  BottleMixing::resetStatics();
  VandalizeReaction::resetStatics();
  RatReaction::resetStatics();
}
