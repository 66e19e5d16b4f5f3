// Sound sources and the listener. A source plays its clip (one voice, which play/stop/pause act
// on) and any number of one-shots on top; the audio system mixes them relative to the active
// AudioListener. Without an audio system installed, sources stay silent and report nothing playing.
#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

// Each group has its own volume in the audio system (the settings menu's sliders).
enum class AudioGroup { Effects, Music, Voice };

class AudioSource : public Component {
 public:
  static constexpr float kMinPitch = 0.0f;  // 0 holds the sound still; no reverse playback
  static constexpr float kMaxPitch = 3.0f;

  static void describe(TypeBuilder<AudioSource>& t);

  AudioClip clip;
  bool loop = false;
  bool playOnEnable = false;  // play whenever it becomes enabled and active; stop when it stops being so
  bool mute = false;
  float spatialBlend = 0;     // 0: plain 2D, 1: positioned in 3D around the listener
  float minDistance = 1;      // full volume up to here, then it falls off with distance...
  float maxDistance = 500;    // ...until here
  AudioGroup group = AudioGroup::Effects;

  float volume() const { return volume_; }
  void setVolume(float v);  // clamped to [0, 1]
  float pitch() const { return pitch_; }
  void setPitch(float p);   // clamped to [kMinPitch, kMaxPitch]

  void play();              // the clip from its start (restarts a playing one)
  void stop();              // the clip only; one-shots play on
  void pause();
  void unPause();
  void playOneShot(const AudioClip& oneShot, float volumeScale = 1);
  bool isPlaying() const;   // the clip's voice (not paused, not ended)
  float time() const;       // seconds into the clip
  void setTime(float seconds);

  // Plays `clip` once at `position` on a temporary object of its own, which goes when the sound
  // ends: it plays to its end whatever happens to the caller's object.
  static AudioSource* playClipAtPoint(Engine& engine, const AudioClip& clip, Vec3 position, float volume = 1);

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  float volume_ = 1;
  float pitch_ = 1;
  AudioSystem* system() const;
  std::uint64_t voice_ = 0;    // the clip's voice in the audio system, 0 when none
};

// Marks the ears of the scene (usually on the main camera); the first active one is used.
class AudioListener : public Component {
 public:
  static void describe(TypeBuilder<AudioListener>&) {}
};

}  // namespace engine
