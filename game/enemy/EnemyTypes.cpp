/*
 * Makes the enemy components and their enums known to the engine's type registry under string
 * names, and resets what those classes keep in statics. registerEnemyTypes pairs each enumerator
 * name with its number by hand, then adds each component under its own class name.
 * resetEnemyStatics is independent of that: it takes no registry and works class by class.
 */
#include "game/enemy/EnemyTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/enemy/AlertComponent.h"
#include "game/enemy/AngryAnimation.h"
#include "game/enemy/AnimEvents.h"
#include "game/enemy/BossReposition.h"
#include "game/enemy/CatchPlayer.h"
#include "game/enemy/CheckPlayer.h"
#include "game/enemy/DadAnimEvents.h"
#include "game/enemy/DetectionHook.h"
#include "game/enemy/DetectionOFF.h"
#include "game/enemy/DetectionSound.h"
#include "game/enemy/EnemyAnimationController.h"
#include "game/enemy/EnemyDoorInteraction.h"
#include "game/enemy/EnemyCam.h"
#include "game/enemy/LineOfSight.h"
#include "game/enemy/MomAnimEvents.h"
#include "game/enemy/NeighborChase.h"
#include "game/enemy/NeighbourController.h"
#include "game/enemy/ProximitySound.h"
#include "game/enemy/PetWander.h"
#include "game/enemy/RandomPointsOnNavMesh.h"
#include "game/enemy/RootMotionOn.h"
#include "game/enemy/VandalizeRun.h"
#include "game/enemy/WayPoint.h"
#include "game/enemy/WayPointMovement.h"
#include "game/enemy/Animation_Controller.h"
#include "game/enemy/CallBoss.h"
#include "game/enemy/DisableRandomMovement.h"
#include "game/enemy/LookToTarget.h"
#include "game/enemy/NPC_Controller.h"
#include "game/enemy/RunAway.h"
#include "game/enemy/VandalizeAnimationChange.h"
#include "game/enemy/WayPointMovementNPC.h"

void registerEnemyTypes(engine::TypeRegistry& registry) {
  // The table repeats Enemy_States by hand, so a new or renumbered state must be changed in both
  // places. Names are copied as the enum spells them, InstrcutionTokid included. PinReaction, for
  // example, is 8 here and 8 in the enum, so the name and the value written to "State" agree.
  registry.addEnum<Enemy_States>({
      {"IDLE", 0}, {"Walk", 1}, {"Run", 2}, {"Work", 3}, {"Attack", 4}, {"Sit", 5},
      {"InstrcutionTokid", 6}, {"GetThingsFromFridge", 7}, {"PinReaction", 8}, {"GetInCar", 9},
      {"Sleep", 10}, {"RunningUp", 11}, {"RunningDown", 12}, {"ShoutInFear", 13},
      {"ShoutBeforeLeave", 14}, {"WalkingUp", 15}, {"WalkingDown", 16}, {"StormAround", 17},
      {"BreakingThings", 18}, {"DishWashing", 19}, {"AnimalTrap", 20}, {"PutKeyUnderMat", 21},
      {"DozingInChair", 22}, {"FingerTrapped", 23}, {"PickingChocolate", 24}, {"Cooking", 25},
      {"Dusting", 26}, {"Crying", 27}, {"VampireSlip", 28}, {"ThornReaction", 29},
      {"BurnReaction", 30}, {"StandingReaction", 31}, {"Screaming", 32}, {"LevelEndYelling", 33},
  });
  // Zero is detect, so a zero-initialised value of this enum means that the adult watches.
  registry.addEnum<Enemy_States_Detection>({{"detect", 0}, {"notDetect", 1}});

  // The template argument picks the class and the string is the name it is registered under; the
  // compiler can't check that the two agree.
  registry.add<WayPoint>("WayPoint");
  registry.add<WayPointMovement>("WayPointMovement");
  registry.add<RandomPointsOnNavMesh>("RandomPointsOnNavMesh");
  registry.add<PetWander>("PetWander");
  registry.add<EnemyAnimationController>("EnemyAnimationController");
  registry.add<AnimEvents>("AnimEvents");
  registry.add<MomAnimEvents>("MomAnimEvents");
  registry.add<DadAnimEvents>("DadAnimEvents");
  registry.add<RootMotionOn>("RootMotionOn");
  registry.add<NeighbourController>("NeighbourController");
  registry.add<AlertComponent>("AlertComponent");
  registry.add<LineOfSight>("LineOfSight");
  registry.add<ProximitySound>("ProximitySound");
  registry.add<DetectionSound>("DetectionSound");
  registry.add<NeighborChase>("NeighborChase");
  registry.add<DetectionHook>("DetectionHook");
  registry.add<EnableDetection>("EnableDetection");
  registry.add<DisableDetection>("DisableDetection");
  registry.add<EnemyCam>("EnemyCam");
  registry.add<DetectionOFF>("DetectionOFF");
  registry.add<CheckPlayer>("CheckPlayer");
  registry.add<CatchPlayer>("CatchPlayer");
  registry.add<AngryAnimation>("AngryAnimation");
  registry.add<VandalizeRun>("VandalizeRun");
  registry.add<EnemyDoorInteraction>("EnemyDoorInteraction");
  registry.add<BossReposition>("BossReposition");
  // Secondary characters and the scripted moments of the adults.
  registry.addEnum<ANIMATION_STATES>({{"IDLE", 0}, {"WALK", 1}, {"RUN", 2}, {"SIT_WORK", 3}, {"SIT_LAUGH", 4},
                                      {"STAND_LAUGHT", 5}, {"SIT", 6}, {"SIT_TALK", 7}, {"Take_Flower", 8}});
  registry.add<Animation_Controller>("Animation_Controller");
  // Registered apart from WayPoint and WayPointMovement above: NPC_Controller looks up
  // WayPointMovementNPC, not the adults' patrol type.
  registry.add<WayPointNPC>("WayPointNPC");
  registry.add<WayPointMovementNPC>("WayPointMovementNPC");
  registry.add<NPC_Controller>("NPC_Controller");
  registry.add<VandalizeAnimationChange>("VandalizeAnimationChange");
  registry.add<RunAway>("RunAway");
  registry.add<CallBoss>("CallBoss");
  registry.add<DisableRandomMovement>("DisableRandomMovement");
  registry.add<LookInOneDirection>("LookInOneDirection");
  registry.add<LookToTarget>("LookToTarget");
}

// Statics belong to the class and outlive its objects, so destroying the adults doesn't clear
// them, and values left by one run would carry into the next. A class in this folder that gains
// changing static state needs a line here.
void resetEnemyStatics() {
  WayPointMovement::resetStatics();
  NeighbourController::resetStatics();
  AlertComponent::resetStatics();
  // For these two classes the flag is written directly, while the others go through a resetStatics
  // of their own; another static added to either needs its own line.
  DetectionSound::hidePlayer = false;
  NeighborChase::hidePlayer = false;
  AngryAnimation::resetStatics();
  VandalizeRun::resetStatics();
}
