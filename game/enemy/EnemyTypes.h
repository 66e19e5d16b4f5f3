// Registration and reset of the enemy folder: the adults' patrols, animation states and the
// pieces of their behaviour.
#pragma once

namespace engine {
class TypeRegistry;
}

void registerEnemyTypes(engine::TypeRegistry& registry);
void resetEnemyStatics();
