#include "game/core/CoreTypes.h"

#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"
#include "game/core/Splash.h"

void registerCoreTypes(engine::TypeRegistry& registry) { registry.add<Splash>("Splash"); }

void resetCoreStatics() {
  Constant::resetStatics();
  PreferenceManager::resetStatics();
}
