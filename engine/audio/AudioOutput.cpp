/*
 * Runs OpenAL for the audio system on one device and one context, opened either on real hardware
 * or on the loopback device that mixes into memory. A clip's samples are uploaded once into a
 * buffer that its voices share, and a voice is an OpenAL source whose number is handed back to the
 * caller, with 0 for failure. OpenAL calls act on whichever context is current, so the voice
 * methods switch to their own context first. Voices must be destroyed before the output itself.
 */
#include "engine/audio/AudioOutput.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <vector>

namespace engine {

namespace {

ALCdevice* dev(void* p) { return static_cast<ALCdevice*>(p); }

// `attributes` end with 0. Every voice gets no effect sends (the game uses no effects): each one
// otherwise carries mixing state for two, most of a MB in all.
bool createContext(ALCdevice* device, std::vector<ALCint> attributes, void*& context, std::string& error) {
  // The pair goes in front of the closing 0, so {0} becomes {ALC_MAX_AUXILIARY_SENDS, 0, 0}. The
  // list therefore must not be empty.
  attributes.insert(attributes.end() - 1, {ALC_MAX_AUXILIARY_SENDS, 0});
  ALCcontext* ctx = alcCreateContext(device, attributes.data());
  if (!ctx) {
    error = "OpenAL could not create a context";
    return false;
  }
  context = ctx;
  alcMakeContextCurrent(ctx);
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  alDopplerFactor(0);  // pitch stays what the game sets
  return true;
}

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::openDevice(std::string& error) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    error = "no audio device opened";
    return nullptr;
  }
  std::unique_ptr<AudioOutput> out(new AudioOutput());
  out->device_ = device;
  // On failure `out` is dropped here, and its destructor closes the device; context_ is still null
  // then and is skipped.
  if (!createContext(device, {0}, out->context_, error)) return nullptr;
  ALCint rate = 0;
  // The device chooses its own rate, so it is read back once the context exists.
  alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
  out->rate_ = rate;
  return out;
}

std::unique_ptr<AudioOutput> AudioOutput::openLoopback(int rate, std::string& error) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    error = "OpenAL has no loopback device (ALC_SOFT_loopback)";
    return nullptr;
  }
  auto openFn = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto renderFn = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  // Both functions must be found before the device is opened, since a loopback device that cannot
  // be rendered is of no use.
  ALCdevice* device = openFn && renderFn ? openFn(nullptr) : nullptr;
  if (!device) {
    error = "OpenAL could not open its loopback device";
    return nullptr;
  }
  std::unique_ptr<AudioOutput> out(new AudioOutput());
  out->device_ = device;
  out->loopback_ = true;
  out->rate_ = rate;
  // Kept as a plain pointer so that the header needs no OpenAL types; render() casts it back.
  out->renderFn_ = reinterpret_cast<void*>(renderFn);
  std::vector<ALCint> attributes = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                                    ALC_FREQUENCY, rate};
  // Plain stereo panning: the mix must not depend on a head model found on the machine.
  if (alcIsExtensionPresent(device, "ALC_SOFT_HRTF")) attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE});
  attributes.push_back(0);
  if (!createContext(device, std::move(attributes), out->context_, error)) return nullptr;
  return out;
}

// The order matters: deleting buffers needs the context current, a context must not be current
// when it is destroyed, and the device closes last. OpenAL refuses to delete a buffer still
// attached to a source, which is why AudioSystem releases its voices before this runs.
AudioOutput::~AudioOutput() {
  makeCurrent();
  for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
  if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
  if (context_) alcDestroyContext(static_cast<ALCcontext*>(context_));
  if (device_) alcCloseDevice(dev(device_));
}

// Each engine has its own context; several may live in one process (tests).
void AudioOutput::makeCurrent() const {
  if (context_ && alcGetCurrentContext() != context_) alcMakeContextCurrent(static_cast<ALCcontext*>(context_));
}

unsigned AudioOutput::bufferFor(const std::shared_ptr<const ClipData>& clip) {
  // Drop buffers of dead clips before the lookup. The map is keyed by address, and new clip data
  // may be allocated where old data was; without this sweep it would be given the old clip's
  // sound.
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    if (it->second.clip.expired()) {
      alDeleteBuffers(1, &it->second.id);
      it = buffers_.erase(it);
    } else {
      ++it;
    }
  }
  auto it = buffers_.find(clip.get());
  if (it != buffers_.end()) return it->second.id;
  ALuint id = 0;
  alGenBuffers(1, &id);
  if (alGetError() != AL_NO_ERROR) return 0;
  const std::vector<std::int16_t>& samples = clip->pcm();
  // The size is in bytes: 1000 samples make 2000. By default OpenAL positions only mono buffers,
  // so a stereo clip plays without panning or distance falloff.
  alBufferData(id, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->sampleRate);
  // A failed upload leaves no map entry and keeps the clip's samples, so a later voice can try
  // again.
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &id);
    return 0;
  }
  buffers_[clip.get()] = {clip, id};
  clip->releasePcm();  // OpenAL keeps its own copy
  return id;
}

unsigned AudioOutput::createVoice(const std::shared_ptr<const ClipData>& clip, bool loop) {
  makeCurrent();
  ALuint buffer = bufferFor(clip);
  if (!buffer) return 0;
  ALuint source = 0;
  alGenSources(1, &source);
  // The buffer stays in buffers_ even when no source is left, ready for the next attempt.
  if (alGetError() != AL_NO_ERROR) return 0;
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);  // positions are given in listener space
  return source;
}

void AudioOutput::update(unsigned voice, const VoiceParameters& p) {
  makeCurrent();
  alSourcef(voice, AL_GAIN, p.gain);
  // OpenAL cannot hold a sound still; the system pauses a voice whose pitch is 0.
  alSourcef(voice, AL_PITCH, std::max(p.pitch, 0.01f));
  alSource3f(voice, AL_POSITION, p.position.x, p.position.y, p.position.z);
  // With the clamped inverse model the gain is min / distance: with a minimum of 1, a sound 4 away
  // plays at 1/4. Past maxDistance it stops falling but does not go silent; at 500 it stays at
  // 1/500.
  alSourcef(voice, AL_REFERENCE_DISTANCE, p.minDistance);
  alSourcef(voice, AL_MAX_DISTANCE, p.maxDistance);
}

void AudioOutput::play(unsigned voice) {
  makeCurrent();
  alSourcePlay(voice);
}

void AudioOutput::pause(unsigned voice) {
  makeCurrent();
  alSourcePause(voice);
}

void AudioOutput::seek(unsigned voice, float seconds) {
  makeCurrent();
  // A playing source jumps at once; one that has not started yet begins from this offset when
  // played.
  alSourcef(voice, AL_SEC_OFFSET, seconds);
}

void AudioOutput::setLooping(unsigned voice, bool loop) {
  makeCurrent();
  alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioOutput::destroy(unsigned voice) {
  makeCurrent();
  alSourceStop(voice);
  // A playing source refuses a buffer change, hence the stop first. Detaching lets bufferFor()
  // delete the buffer later.
  alSourcei(voice, AL_BUFFER, 0);
  alDeleteSources(1, &voice);
}

void AudioOutput::render(std::int16_t* out, int frames) {
  // A real device has no renderFn_, so this must return before the call below.
  if (!loopback_ || frames <= 0) return;
  makeCurrent();
  reinterpret_cast<LPALCRENDERSAMPLESSOFT>(renderFn_)(dev(device_), out, frames);
}

}  // namespace engine
