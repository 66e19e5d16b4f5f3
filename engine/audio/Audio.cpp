#include "engine/audio/Audio.h"

namespace engine {

void registerAudioTypes(TypeRegistry& registry) {
  registry.addEnum<AudioGroup>({{"Effects", 0}, {"Music", 1}, {"Voice", 2}});
  registry.add<AudioSource>("AudioSource");
  registry.add<AudioListener>("AudioListener");
}

AudioSystem& installAudio(Engine& engine, bool headless) {
  if (AudioSystem* existing = engine.system<AudioSystem>()) return *existing;
  return engine.addSystem(std::make_unique<AudioSystem>(engine, headless));
}

}  // namespace engine
