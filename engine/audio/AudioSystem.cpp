/*
 * Keeps the list of voices and times each one by the engine's unscaled clock, whether or not
 * OpenAL plays it. Starting a voice adds a timeline entry and, where there is an output, an OpenAL
 * source. frameBegin() mixes the loopback output, advances the voices, and then removes finished
 * ones and temporary objects; pushParameters() sends gain, pitch and position to OpenAL. A voice
 * that ends is only marked done and stays in the list until frameBegin() clears it, so voices can
 * be finished while the list is being walked.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioOutput.h"

namespace engine {

namespace {
constexpr int kLoopbackRate = 22050;
constexpr std::size_t kTimelineEntries = 10000;              // oldest entries go first
// 2 x 22050 x 600 is 26,460,000 samples, about 53 MB at two bytes each.
constexpr std::size_t kCaptureSamples = 2 * kLoopbackRate * 600;  // ten minutes of stereo
}  // namespace

struct AudioSystem::Voice {
  std::uint64_t id = 0;
  Ref<AudioSource> source;
  const AudioSource* owner = nullptr;  // identity, still valid inside the owner's onDestroy
  AudioClip clip;
  bool loop = false;
  bool oneShot = false;
  float volumeScale = 1;
  double position = 0;  // seconds into the clip
  bool paused = false;
  // The last play or pause sent to OpenAL, so that pushParameters() sends one only on a change.
  bool outputRunning = false;
  bool done = false;
  unsigned out = 0;     // the OpenAL source, 0 without output
  AudioTimelineEntry* entry = nullptr;
};

AudioSystem::AudioSystem(Engine& engine, bool headless) : engine_(engine) {
  std::string error;
  if (!headless) {
    out_ = AudioOutput::openDevice(error);
    if (out_) outputKind_ = Output::Device;
    else engine_.log().write("audio: " + error + "; playing silently");
  }
  // Reached when headless or when no device opened. If loopback fails too, out_ stays null and
  // voices run on the clock alone.
  if (!out_) {
    out_ = AudioOutput::openLoopback(kLoopbackRate, error);
    if (out_) outputKind_ = Output::Loopback;
    else engine_.log().write("audio: " + error + "; sounds are only timed, not mixed");
  }
}

AudioSystem::~AudioSystem() {
  // Destroying a Voice does not free its OpenAL source, so it is done here, while out_ still
  // exists.
  for (auto& v : voices_) release(*v);
}

void AudioSystem::setMasterVolume(float v) { master_ = mathf::clamp(v, 0.0f, 1.0f); }

void AudioSystem::setGroupVolume(AudioGroup group, float v) {
  groups_[static_cast<int>(group)] = mathf::clamp(v, 0.0f, 1.0f);
}

int AudioSystem::playingVoices() const {
  int n = 0;
  for (const auto& v : voices_) n += !v->done && !v->paused;
  return n;
}

void AudioSystem::setCaptureMix(bool capture) {
  // Switching capture off and on again appends to captured_; nothing is cleared.
  capture_ = capture && outputKind_ == Output::Loopback;
  if (capture && !capture_) engine_.log().write("audio: only the loopback output can be captured");
}

int AudioSystem::mixRate() const { return out_ ? out_->rate() : 0; }
int AudioSystem::mixChannels() const { return 2; }

bool AudioSystem::writeCapturedMix(const std::string& path, std::string& error) const {
  return writeWavFile(path, mixChannels(), kLoopbackRate, captured_, error);
}

// ---------------------------------------------------------------------------------------------
// Voices

AudioSystem::Voice* AudioSystem::find(std::uint64_t id) {
  // Finished voices are passed over, so their ids act as unknown even before they are removed.
  for (auto& v : voices_)
    if (v->id == id && !v->done) return v.get();
  return nullptr;
}

const AudioSystem::Voice* AudioSystem::find(std::uint64_t id) const {
  return const_cast<AudioSystem*>(this)->find(id);
}

std::uint64_t AudioSystem::startVoice(AudioSource& source, const AudioClip& clip, bool loop, float volumeScale,
                                      bool oneShot) {
  if (!clip) return 0;
  auto v = std::make_unique<Voice>();
  // Ids start at 1 and count up, so 0 can mean no voice and an old id does not reach a newer one.
  v->id = nextVoice_++;
  v->source = &source;
  v->owner = &source;
  v->clip = clip;
  v->loop = loop;
  v->oneShot = oneShot;
  v->volumeScale = mathf::clamp(volumeScale, 0.0f, 1.0f);

  if (timeline_.size() >= kTimelineEntries) {
    // The entry about to go may belong to a voice that is still playing, which must not write to
    // it afterwards.
    for (auto& other : voices_)
      if (other->entry == &timeline_.front()) other->entry = nullptr;
    timeline_.pop_front();
  }
  timeline_.push_back({clip.name(), source.gameObject().path(), engine_.time().unscaledTime, -1, false,
                       source.volume() * v->volumeScale, loop, oneShot, source.pitch(), {}});
  v->entry = &timeline_.back();  // deque elements stay put when others are added or dropped

  if (out_) {
    v->out = out_->createVoice(clip.shared(), loop);
    // The voice is kept even without a source: it stays silent but is timed, and ends, like the
    // others.
    if (!v->out) engine_.log().write("audio: no free voice for \"" + clip.name() + "\"");
  }
  voices_.push_back(std::move(v));
  // Sets gain and position and then starts the source, so the sound need not wait for the next
  // render().
  pushParameters();
  return voices_.back()->id;
}

void AudioSystem::finish(Voice& v, bool endedNaturally, double when) {
  // The first ending counts; a later stop must not overwrite the recorded time.
  if (v.done) return;
  v.done = true;
  if (v.entry) {
    v.entry->stop = when;
    v.entry->endedNaturally = endedNaturally;
  }
  release(v);
}

void AudioSystem::release(Voice& v) {
  if (v.out && out_) out_->destroy(v.out);
  // Clearing the number lets the destructor call this again for a finished voice without
  // destroying its source twice.
  v.out = 0;
}

void AudioSystem::stopVoice(std::uint64_t id) {
  if (Voice* v = find(id)) finish(*v, false, engine_.time().unscaledTime);
}

void AudioSystem::setVoicePaused(std::uint64_t id, bool paused) {
  if (Voice* v = find(id)) v->paused = paused;
  pushParameters();
}

bool AudioSystem::voicePlaying(std::uint64_t id) const {
  const Voice* v = find(id);
  return v && !v->paused;
}

float AudioSystem::voiceTime(std::uint64_t id) const {
  const Voice* v = find(id);
  return v ? static_cast<float>(v->position) : 0.0f;
}

void AudioSystem::setVoiceTime(std::uint64_t id, float seconds) {
  Voice* v = find(id);
  if (!v) return;
  // A seek to 3 s in a 2 s clip lands on 2 s, and the next frameBegin() ends the voice, or wraps
  // it if it loops. A paused voice stays there until resumed.
  v->position = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(v->clip.length()));
  if (v->out) out_->seek(v->out, static_cast<float>(v->position));
}

void AudioSystem::adoptTemporary(AudioSource& source) { temporaries_.push_back(&source); }

void AudioSystem::stopVoicesOf(const AudioSource& source) {
  double now = engine_.time().unscaledTime;
  for (auto& v : voices_)
    if (v->owner == &source) finish(*v, false, now);
}

// ---------------------------------------------------------------------------------------------
// The frame

void AudioSystem::frameBegin() {
  const double dt = engine_.time().unscaledDeltaTime;
  const double now = engine_.time().unscaledTime;

  // The loopback device mixes exactly the time that passed, so the mix follows the clock.
  if (outputKind_ == Output::Loopback) {
    // The fraction of a frame is carried over, or the mix would drift behind the clock. At 22050
    // Hz, 1/60 s is 367.5 frames: 367 are mixed now and the half counts toward the next call.
    pendingFrames_ += dt * out_->rate();
    int frames = static_cast<int>(pendingFrames_);
    pendingFrames_ -= frames;
    scratch_.resize(static_cast<std::size_t>(frames) * 2);
    out_->render(scratch_.data(), frames);
    if (capture_) {
      // A block that would pass the limit is left out whole.
      if (captured_.size() + scratch_.size() > kCaptureSamples) {
        capture_ = false;
        engine_.log().write("audio: mix capture full (ten minutes); capture stopped");
      } else {
        captured_.insert(captured_.end(), scratch_.begin(), scratch_.end());
      }
    }
  }

  for (auto& v : voices_) {
    if (v->done) continue;
    AudioSource* s = v->source.get();
    // The source is gone, so the sound counts as stopped, not as ended naturally.
    if (!s) {
      finish(*v, false, now);
      continue;
    }
    if (!v->oneShot && v->loop != s->loop) {  // the game may end a loop by clearing the flag
      v->loop = s->loop;
      if (v->out) out_->setLooping(v->out, v->loop);
    }
    if (v->entry && !v->oneShot) noteLevels(*v->entry, s->volume() * v->volumeScale, s->pitch(), now);
    if (v->paused) continue;
    float pitch = s->pitch();
    // Pitch scales the speed through the clip: at pitch 2, one second of clock time covers two
    // seconds of sound.
    v->position += dt * pitch;
    double length = v->clip.length();
    if (v->position < length) continue;
    if (v->loop) {
      // The remainder also copes with a step longer than the clip: 5.5 s in a 2 s loop becomes 1.5
      // s.
      v->position = std::fmod(v->position, length);
    } else {
      // Dates the end to the moment it was reached, not to this frame: at 2.1 s in a 2 s clip with
      // pitch 2, that is 0.05 s before now.
      finish(*v, true, now - (v->position - length) / pitch);
    }
  }
  // Must come before the temporaries are checked, because that check counts every voice left in
  // the list. Paused voices count too and keep their object alive.
  std::erase_if(voices_, [](const std::unique_ptr<Voice>& v) { return v->done; });

  // Temporary one-shot objects go once silent.
  std::erase_if(temporaries_, [&](const Ref<AudioSource>& t) {
    AudioSource* s = t.get();
    if (!s) return true;
    for (auto& v : voices_)
      if (v->owner == s) return false;
    engine_.destroy(&s->gameObject());
    return true;
  });
}

// Volume, mute and focus setters only store their values; they reach OpenAL with this push.
void AudioSystem::render() { pushParameters(); }

void AudioSystem::noteLevels(AudioTimelineEntry& entry, float volume, float pitch, double now) {
  const float lastVolume = entry.changes.empty() ? entry.volume : entry.changes.back().volume;
  const float lastPitch = entry.changes.empty() ? entry.pitch : entry.changes.back().pitch;
  // Compares with the last recorded level, not the first, so going from 1 to 0.5 and back to 1
  // makes two entries. Once the list is full, later changes are dropped.
  if ((volume == lastVolume && pitch == lastPitch) || entry.changes.size() >= kAudioLevelChanges) return;
  entry.changes.push_back({now, volume, pitch});
}

// Positions are handed to OpenAL in listener space: the listener stays at OpenAL's origin, and a
// source's spatial blend pulls it toward the listener's head (0 is plain 2D).
void AudioSystem::pushParameters() {
  if (!out_) return;
  Vec3 ears{};
  Quat facing{};
  for (AudioListener* l : engine_.findObjectsOfType<AudioListener>()) {
    if (!l->isActiveAndEnabled()) continue;
    ears = l->transform().position();
    facing = l->transform().rotation();
    break;
  }
  const Quat toListener = facing.inverse();
  // Muting sets the gain to 0 and does not pause, so sounds keep their place and go on ending on
  // time.
  const float silence = muted_ || unfocused_ ? 0.0f : master_;
  for (auto& v : voices_) {
    AudioSource* s = v->source.get();
    if (v->done || !v->out || !s) continue;
    VoiceParameters p;
    // For example, volume 0.8, scale 1, group 0.5 and master 0.5 give 0.2.
    p.gain = s->mute ? 0.0f : s->volume() * v->volumeScale * groups_[static_cast<int>(s->group)] * silence;
    p.pitch = s->pitch();
    // With the listener unrotated at x = 10, a source at x = 14 and a blend of 0.5 end up 2 to the
    // right, so blending also weakens the distance falloff. A blend of 0 puts the source on the
    // listener.
    Vec3 local = toListener * (s->transform().position() - ears) * s->spatialBlend;
    p.position = {local.x, local.y, -local.z};  // OpenAL looks down -z
    p.minDistance = s->minDistance;
    p.maxDistance = s->maxDistance;
    out_->update(v->out, p);
    // A pitch of 0 halts the OpenAL source although the voice is not paused, so voicePlaying()
    // still reports true.
    bool shouldRun = !v->paused && p.pitch > 0;
    if (shouldRun != v->outputRunning) {
      if (shouldRun) out_->play(v->out);
      else out_->pause(v->out);
      v->outputRunning = shouldRun;
    }
  }
}

}  // namespace engine
