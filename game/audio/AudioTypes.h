// Registration and reset of the game's audio folder.
#pragma once

namespace engine {
class TypeRegistry;
}

void registerAudioTypes(engine::TypeRegistry& registry);
void resetAudioStatics();
