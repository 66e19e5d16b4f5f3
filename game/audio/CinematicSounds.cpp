/*
 * Lets animation events start sounds by operation name. Each describe ties a component's audio
 * source fields and its operations to text names, and the operations all go through one helper
 * that plays the source they are given.
 */
#include "game/audio/CinematicSounds.h"

#include "engine/audio/AudioSource.h"

namespace {
// An empty reference is skipped, so a prop with no source assigned stays silent and its animation
// events do no harm.
void play(const engine::Ref<engine::AudioSource>& source) {
  if (source) source->play();
}
}  // namespace

void CinematicSounds::describe(engine::TypeBuilder<CinematicSounds>& t) {
  t.field("workingAudio", &CinematicSounds::workingAudio).op("WorkingSound", &CinematicSounds::WorkingSound);
}
void CinematicSounds::WorkingSound() { play(workingAudio); }

void CutOutSoundLevel6::describe(engine::TypeBuilder<CutOutSoundLevel6>& t) {
  t.field("carSound", &CutOutSoundLevel6::carSound).op("CarSoundPlay", &CutOutSoundLevel6::CarSoundPlay);
}
void CutOutSoundLevel6::CarSoundPlay() { play(carSound); }

// Strike, knock and pot have separate fields, so each can be given its own source.
void CueBallAnimSound::describe(engine::TypeBuilder<CueBallAnimSound>& t) {
  t.field("cueBallSound", &CueBallAnimSound::cueBallSound)
      .field("ballCollideSound", &CueBallAnimSound::ballCollideSound)
      .field("ballPotSound", &CueBallAnimSound::ballPotSound)
      .op("AnimSoundPlay", &CueBallAnimSound::AnimSoundPlay)
      .op("BallCollideSoundPlay", &CueBallAnimSound::BallCollideSoundPlay)
      .op("BallPotSoundPlay", &CueBallAnimSound::BallPotSoundPlay);
}
void CueBallAnimSound::AnimSoundPlay() { play(cueBallSound); }
void CueBallAnimSound::BallCollideSoundPlay() { play(ballCollideSound); }
void CueBallAnimSound::BallPotSoundPlay() { play(ballPotSound); }
