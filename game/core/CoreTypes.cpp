#include "game/core/CoreTypes.h"

#include "game/core/Constant.h"
#include "game/core/End.h"
#include "game/core/GameManagerScript.h"
#include "game/core/GameManager.h"
#include "game/core/Gravity.h"
#include "game/core/LevelData.h"
#include "game/core/LevelComplete.h"
#include "game/core/LevelFail.h"
#include "game/core/LevelSpawner.h"
#include "game/core/LoadingBarScript.h"
#include "game/core/LevelWin.h"
#include "game/core/PauseScreen.h"
#include "game/core/PreferenceManager.h"
#include "game/core/Splash.h"
#include "game/core/TargetFrameRate.h"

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
}

void resetCoreStatics() {
  Constant::resetStatics();
  PreferenceManager::resetStatics();
  LevelSpawner::currentLevel = 1;
  Gravity::resetStatics();
  GameManager::resetInstance();
}
