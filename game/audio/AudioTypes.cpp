/*
 * Registers the audio components under the names scene data uses for them, and passes the audio
 * reset on to SoundManager.
 */
#include "game/audio/AudioTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/audio/CinematicSounds.h"
#include "game/audio/GraveSoundEffect.h"
#include "game/audio/HelpMe.h"
#include "game/audio/HouseSounds.h"
#include "game/audio/SituationSounds.h"
#include "game/audio/SoundManager.h"

// The strings are separate from the C++ class names, so renaming a class must leave its string as
// it is or existing scene data no longer matches.
void registerAudioTypes(engine::TypeRegistry& registry) {
  registry.add<RandomSounds>("RandomSounds");
  registry.add<SnoringSound>("SnoringSound");
  registry.add<SoundOnTrigger>("SoundOnTrigger");
  registry.add<SoundChange>("SoundChange");
  registry.add<EnvironmentSoundChange>("EnvironmentSoundChange");
  registry.add<DangerMusic>("DangerMusic");
  registry.add<CinematicSounds>("CinematicSounds");
  registry.add<CutOutSoundLevel6>("CutOutSoundLevel6");
  registry.add<CueBallAnimSound>("CueBallAnimSound");
  registry.add<AnimationSounds>("AnimationSounds");
  registry.add<HelpMe>("HelpMe");
  registry.add<GraveSoundEffect>("GraveSoundEffect");
  // SoundManager registers this one itself instead of going through add.
  SoundManager::registerSoundEfect(registry);
  registry.add<SoundManager>("SoundManager");
  registry.add<SituationSounds>("SituationSounds");
}

void resetAudioStatics() { SoundManager::resetStatics(); }
