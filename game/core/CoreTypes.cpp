/*
 * Registers the game-core components with the type registry and puts the folder's process-wide
 * state back to its starting values. The two functions are independent: registration fills the
 * registry passed in, while the reset touches only statics.
 */
#include "game/core/CoreTypes.h"

#include "game/core/CheckPoint.h"
#include "game/core/Constant.h"
#include "game/core/Ennnd.h"
#include "game/core/ExitCollider.h"
#include "game/core/Finish.h"
#include "game/core/End.h"
#include "game/core/GameManagerScript.h"
#include "game/core/GameManager.h"
#include "game/core/Gravity.h"
#include "game/core/EpisodeSet.h"
#include "game/core/ScientistLab.h"
#include "game/core/Level2PlayerActivate.h"
#include "game/core/Level6Cutout.h"
#include "game/core/LevelBoundedArea.h"
#include "game/core/LevelData.h"
#include "game/core/LevelEndingSituation.h"
#include "game/core/LevelComplete.h"
#include "game/core/LevelFail.h"
#include "game/core/LevelSpawner.h"
#include "game/core/LoadingBarScript.h"
#include "game/core/LevelWin.h"
#include "game/core/PauseScreen.h"
#include "game/core/PreferenceManager.h"
#include "game/core/RoomTrigger.h"
#include "game/core/Splash.h"
#include "game/core/SwitchAfter.h"
#include "game/core/TargetFrameRate.h"

// PreferenceManager is included for the reset below and is not registered as a component.
void registerCoreTypes(engine::TypeRegistry& registry) {
  registry.add<Splash>("Splash");
  registry.add<TargetFrameRate>("TargetFrameRate");
  registry.add<LoadingBarScript>("LoadingBarScript");
  registry.add<GameManager>("GameManager");
  registry.add<LevelData>("LevelData");
  registry.add<ExploreLevelData>("ExploreLevelData");
  registry.add<LevelSpawner>("LevelSpawner");
  registry.add<Gravity>("Gravity");
  registry.add<GameManagerScript>("GameManagerScript");
  registry.add<LevelComplete>("LevelComplete");
  registry.add<LevelFail>("LevelFail");
  registry.add<PauseScreen>("PauseScreen");
  registry.add<LevelWin>("LevelWin");
  registry.add<End>("End");
  // level triggers and areas
  registry.add<CheckPoint>("CheckPoint");
  registry.add<Finish>("Finish");
  registry.add<LevelBoundedArea>("LevelBoundedArea");
  // Its place in this list does not decide when it wakes; its describe asks for execution order
  // -1100 so that it runs ahead of the level spawner.
  registry.add<EpisodeSet>("EpisodeSet");
  registry.add<ScientistLab>("ScientistLab");
  registry.add<Level2PlayerActivate>("Level2PlayerActivate");
  registry.add<Level6Cutout>("Level6Cutout");
  registry.add<LevelEndingSituation>("LevelEndingSituation");
  registry.add<ExitCollider>("ExitCollider");
  registry.add<RoomTrigger>("RoomTrigger");
  // Its describe is empty, so it is registered with no fields or ops.
  registry.add<Ennnd>("Ennnd");
  registry.add<SwitchAfter>("SwitchAfter");
}

// These values outlive a scene load, so a new run in the same process would otherwise begin with
// the old ones. A new static in this folder needs its reset added here or in one of the functions
// called.
void resetCoreStatics() {
  Constant::resetStatics();
  PreferenceManager::resetStatics();
  // Separate from Constant::CurrLevel, which resetStatics puts to 0; this one starts at 1.
  LevelSpawner::currentLevel = 1;
  Gravity::resetStatics();
  GameManager::resetInstance();
}
