// Registration and reset of the HUD folder.
#pragma once

namespace engine {
class TypeRegistry;
}

void registerHudTypes(engine::TypeRegistry& registry);
void resetHudStatics();
