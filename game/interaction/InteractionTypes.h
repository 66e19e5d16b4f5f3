// Registration and reset of the interaction folder: usable objects, pranks and the adults'
// reactions to them.
#pragma once

namespace engine {
class TypeRegistry;
}

void registerInteractionTypes(engine::TypeRegistry& registry);
void resetInteractionStatics();
