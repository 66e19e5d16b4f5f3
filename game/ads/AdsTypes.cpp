/*
 * Registers the advertising component and clears both the shared instance and the ad identifiers.
 */
#include "game/ads/AdsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ads/AddIds.h"
#include "game/ads/Adds.h"

void registerAdsTypes(engine::TypeRegistry& registry) { registry.add<Adds>("Adds"); }

void resetAdsStatics() {
  Adds::resetStatics();
  AddIds::resetStatics();
}
