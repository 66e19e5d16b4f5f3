// The audio system: keeps every playing voice, advances them in real time each frame (sounds go on
// while game time is stopped; pausing them is the game's call), mixes through OpenAL Soft and
// keeps a timeline of what played. With no audio device (headless runs, servers, CI) it renders
// into memory through OpenAL Soft's loopback device, so the same mix exists and can be saved.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioOutput;

// A change of a playing sound's volume or pitch, at unscaled engine time `time`.
struct AudioLevelChange {
  double time = 0;
  float volume = 1;
  float pitch = 1;
};

// One played sound. `stop` is the time it ended or was stopped, -1 while it plays.
struct AudioTimelineEntry {
  std::string clip;
  std::string object;    // path of the source's object
  double start = 0;      // unscaled engine time
  double stop = -1;
  bool endedNaturally = false;  // reached its end (as opposed to being stopped)
  float volume = 1;      // source volume times the one-shot's scale, at the start
  bool loop = false;
  bool oneShot = false;
  float pitch = 1;  // at the start
  // How its source's volume and pitch changed while it played (the first kAudioLevelChanges).
  std::vector<AudioLevelChange> changes;
};
inline constexpr std::size_t kAudioLevelChanges = 256;

class AudioSystem : public EngineSystem {
 public:
  enum class Output { Device, Loopback, None };

  AudioSystem(Engine& engine, bool headless);
  ~AudioSystem() override;

  Output output() const { return outputKind_; }

  // ---- Volumes: final gain = source volume x one-shot scale x group x master (0 while muted)
  void setMasterVolume(float v);
  float masterVolume() const { return master_; }
  void setMuted(bool muted) { muted_ = muted; }
  bool muted() const { return muted_; }
  // Silence while the window has no focus (installAudio wires the input service's focus events).
  void setUnfocused(bool unfocused) { unfocused_ = unfocused; }
  void setGroupVolume(AudioGroup group, float v);
  float groupVolume(AudioGroup group) const { return groups_[static_cast<int>(group)]; }

  // ---- What played
  const std::deque<AudioTimelineEntry>& timeline() const { return timeline_; }
  void clearTimeline() { timeline_.clear(); }
  int playingVoices() const;

  // ---- The loopback mix (headless only): kept while capturing, 16-bit interleaved.
  void setCaptureMix(bool capture);
  const std::vector<std::int16_t>& capturedMix() const { return captured_; }
  int mixRate() const;
  int mixChannels() const;
  bool writeCapturedMix(const std::string& path, std::string& error) const;

  // ---- Voices, for AudioSource
  std::uint64_t startVoice(AudioSource& source, const AudioClip& clip, bool loop, float volumeScale, bool oneShot);
  void stopVoice(std::uint64_t id);
  void setVoicePaused(std::uint64_t id, bool paused);
  bool voicePlaying(std::uint64_t id) const;
  float voiceTime(std::uint64_t id) const;
  void setVoiceTime(std::uint64_t id, float seconds);
  void stopVoicesOf(const AudioSource& source);
  // The source's object is destroyed once none of its voices sounds any more.
  void adoptTemporary(AudioSource& source);

  void frameBegin() override;
  void render() override;

 private:
  struct Voice;
  Voice* find(std::uint64_t id);
  const Voice* find(std::uint64_t id) const;
  void finish(Voice& v, bool endedNaturally, double when);
  void release(Voice& v);
  void pushParameters();
  static void noteLevels(AudioTimelineEntry& entry, float volume, float pitch, double now);

  Engine& engine_;
  std::unique_ptr<AudioOutput> out_;
  Output outputKind_ = Output::None;
  std::vector<std::unique_ptr<Voice>> voices_;
  std::uint64_t nextVoice_ = 1;
  float master_ = 1;
  bool muted_ = false;
  bool unfocused_ = false;
  std::shared_ptr<char> alive_ = std::make_shared<char>(0);  // expires with the system
  friend AudioSystem& installAudio(Engine&, bool);
  std::array<float, 3> groups_{1, 1, 1};
  std::vector<Ref<AudioSource>> temporaries_;
  std::deque<AudioTimelineEntry> timeline_;
  bool capture_ = false;
  std::vector<std::int16_t> captured_;
  std::vector<std::int16_t> scratch_;
  double pendingFrames_ = 0;
};

}  // namespace engine
