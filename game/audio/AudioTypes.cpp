#include "game/audio/AudioTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/audio/SituationSounds.h"
#include "game/audio/SoundManager.h"

void registerAudioTypes(engine::TypeRegistry& registry) {
  SoundManager::registerSoundEfect(registry);
  registry.add<SoundManager>("SoundManager");
  registry.add<SituationSounds>("SituationSounds");
}

void resetAudioStatics() { SoundManager::resetStatics(); }
