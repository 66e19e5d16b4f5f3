// Registration and reset of the game-core folder.
#pragma once

namespace engine {
class TypeRegistry;
}

void registerCoreTypes(engine::TypeRegistry& registry);
void resetCoreStatics();
