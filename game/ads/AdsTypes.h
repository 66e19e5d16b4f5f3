// Registration and reset of the game's advertising folder.
#pragma once

namespace engine {
class TypeRegistry;
}

void registerAdsTypes(engine::TypeRegistry& registry);
void resetAdsStatics();
