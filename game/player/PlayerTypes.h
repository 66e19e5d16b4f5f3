// Registration and reset of the player folder.
#pragma once

namespace engine {
class TypeRegistry;
}

void registerPlayerTypes(engine::TypeRegistry& registry);
void resetPlayerStatics();
