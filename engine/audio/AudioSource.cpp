/*
 * Holds the settings of a sound source and turns play, pause and stop into requests to the audio
 * system, which owns the voices. The source keeps just the number of its clip's voice, and the
 * system ignores numbers of voices that have ended, so an old one does no harm. One-shots are
 * started without keeping their number and can be stopped only through the source as a whole.
 * Without an audio system the requests do nothing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
  // Volume and pitch are registered with their clamping setters. The plain fields have none, so
  // awake() corrects the blend and the distances.
  t.field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume_, &AudioSource::setVolume)
      .field("pitch", &AudioSource::pitch_, &AudioSource::setPitch)
      .field("loop", &AudioSource::loop)
      .field("playOnEnable", &AudioSource::playOnEnable)
      .field("mute", &AudioSource::mute)
      .field("spatialBlend", &AudioSource::spatialBlend)
      .field("minDistance", &AudioSource::minDistance)
      .field("maxDistance", &AudioSource::maxDistance)
      .field("group", &AudioSource::group)
      .op("Play", &AudioSource::play)
      .op("Stop", &AudioSource::stop)
      .op("Pause", &AudioSource::pause)
      .op("UnPause", &AudioSource::unPause);
}

AudioSystem* AudioSource::system() const { return engine().system<AudioSystem>(); }

void AudioSource::setVolume(float v) { volume_ = mathf::clamp(v, 0.0f, 1.0f); }
void AudioSource::setPitch(float p) { pitch_ = mathf::clamp(p, kMinPitch, kMaxPitch); }

void AudioSource::awake() {
  // Scene data writes these fields directly: bring them into range before anything plays.
  spatialBlend = mathf::clamp01(spatialBlend);
  // The minimum is fixed first because the maximum is measured against it: -2 and -5 become 0 and
  // 0.
  if (minDistance < 0) minDistance = 0;
  if (maxDistance < minDistance) maxDistance = minDistance;
}

void AudioSource::play() {
  AudioSystem* s = system();
  if (!s || !clip) return;
  if (!isActiveAndEnabled()) {
    engine().log().write("audio: " + gameObject().path() + " cannot play \"" + clip.name() + "\" while inactive");
    return;
  }
  // Stopping the old voice first keeps the clip to one voice at a time.
  if (voice_) s->stopVoice(voice_);
  voice_ = s->startVoice(*this, clip, loop, 1, false);
}

void AudioSource::stop() {
  if (AudioSystem* s = system(); s && voice_) s->stopVoice(voice_);
  voice_ = 0;
}

void AudioSource::pause() {
  if (AudioSystem* s = system(); s && voice_) s->setVoicePaused(voice_, true);
}

void AudioSource::unPause() {
  if (AudioSystem* s = system(); s && voice_) s->setVoicePaused(voice_, false);
}

void AudioSource::playOneShot(const AudioClip& oneShot, float volumeScale) {
  AudioSystem* s = system();
  if (!s || !oneShot || !isActiveAndEnabled()) return;
  // The returned number is dropped, so stop() and pause() do not reach a one-shot.
  s->startVoice(*this, oneShot, false, volumeScale, true);
}

bool AudioSource::isPlaying() const {
  AudioSystem* s = system();
  // voice_ is not cleared when a clip runs out, so the system has to say whether the voice still
  // lives.
  return s && voice_ && s->voicePlaying(voice_);
}

float AudioSource::time() const {
  AudioSystem* s = system();
  return s && voice_ ? s->voiceTime(voice_) : 0.0f;
}

void AudioSource::setTime(float seconds) {
  if (AudioSystem* s = system(); s && voice_) s->setVoiceTime(voice_, seconds);
}

void AudioSource::onEnable() {
  if (playOnEnable) play();
}

void AudioSource::onDisable() {
  // Voices are matched by owner, which takes the one-shots along with the clip.
  if (AudioSystem* s = system()) s->stopVoicesOf(*this);
  voice_ = 0;
}

// Harmless after an earlier onDisable(): finished voices are skipped and voice_ is already 0.
void AudioSource::onDestroy() { onDisable(); }

AudioSource* AudioSource::playClipAtPoint(Engine& engine, const AudioClip& clip, Vec3 position, float volume) {
  AudioSystem* s = engine.system<AudioSystem>();
  if (!s || !clip) return nullptr;
  SceneObject* o = engine.createObject("One shot audio");
  o->transform().setPosition(position);
  auto* source = o->addComponent<AudioSource>();
  source->clip = clip;
  source->spatialBlend = 1;
  source->setVolume(volume);
  source->play();
  // From now on the system destroys the object in the first frameBegin() that finds no voice of
  // it, so callers should not hold on to the returned pointer.
  s->adoptTemporary(*source);
  return source;
}

}  // namespace engine
