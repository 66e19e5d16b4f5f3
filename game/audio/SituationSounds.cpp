/*
 * Plays one reaction line at a time through a single audio source. Each public reaction method in
 * the class hands its own clip to play(), which decides whether to start it, let it go on or cut
 * off another. The methods are registered as ops, so that they can be called by name.
 */
#include "game/audio/SituationSounds.h"

#include "engine/audio/AudioSource.h"

void SituationSounds::describe(engine::TypeBuilder<SituationSounds>& t) {
  // The op names keep the methods' exact spelling, such as ShoutBeforeleave; callers by name
  // depend on it.
  t.field("mAudioSource", &SituationSounds::mAudioSource)
      .required()
      .field("pinReaction", &SituationSounds::pinReaction)
      .field("shoutBeforeLeave", &SituationSounds::shoutBeforeLeave)
      .field("shoutInFear", &SituationSounds::shoutInFear)
      .field("snoring", &SituationSounds::snoring)
      .field("ladyScreem", &SituationSounds::ladyScreem)
      .field("animalTrap", &SituationSounds::animalTrap)
      .field("animalTrapAfter", &SituationSounds::animalTrapAfter)
      .field("mouseTrap", &SituationSounds::mouseTrap)
      .field("mouseTrapAfter", &SituationSounds::mouseTrapAfter)
      .op("playPinReaction", &SituationSounds::playPinReaction)
      .op("ShoutBeforeleave", &SituationSounds::ShoutBeforeleave)
      .op("ShoutInFear", &SituationSounds::ShoutInFear)
      .op("Snoring", &SituationSounds::Snoring)
      .op("LadyScreem", &SituationSounds::LadyScreem)
      .op("AnimalTrap", &SituationSounds::AnimalTrap)
      .op("AnimalTrapAfter", &SituationSounds::AnimalTrapAfter)
      .op("MouseTrap", &SituationSounds::MouseTrap)
      .op("MouseTrapAfter", &SituationSounds::MouseTrapAfter);
}

void SituationSounds::play(const engine::AudioClip& clip) {
  if (!mAudioSource) return;
  // A reaction's state loops and calls its line again each round: a line still being said goes on.
  if (mAudioSource->isPlaying() && mAudioSource->clip == clip) return;
  // Reached when the source is idle or holds another clip: a new reaction cuts off the old one,
  // and a line that has finished may be said again.
  mAudioSource->stop();
  mAudioSource->clip = clip;
  mAudioSource->play();
}
