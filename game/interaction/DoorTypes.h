// Registration of the usable-object base's companions and of the doors, keys and locks.
#pragma once

namespace engine {
class TypeRegistry;
}

void registerDoorTypes(engine::TypeRegistry& registry);
