// Private to engine/audio: the OpenAL Soft side of the audio system. Keeps OpenAL out of every
// other header.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"

namespace engine {

struct VoiceParameters {
  float gain = 1;
  float pitch = 1;
  Vec3 position{};  // listener space, OpenAL axes (right-handed, -z ahead)
  float minDistance = 1;
  float maxDistance = 500;
};

class AudioOutput {
 public:
  // A real output device, or null when none opens.
  static std::unique_ptr<AudioOutput> openDevice(std::string& error);
  // OpenAL Soft's loopback device rendering `rate` Hz stereo into memory, or null.
  static std::unique_ptr<AudioOutput> openLoopback(int rate, std::string& error);
  ~AudioOutput();

  bool isLoopback() const { return loopback_; }
  int rate() const { return rate_; }

  unsigned createVoice(const std::shared_ptr<const ClipData>& clip, bool loop);  // 0: no more sources
  void update(unsigned voice, const VoiceParameters& p);
  void play(unsigned voice);
  void pause(unsigned voice);
  void seek(unsigned voice, float seconds);
  void setLooping(unsigned voice, bool loop);
  void destroy(unsigned voice);
  // Loopback only: mixes `frames` stereo frames into `out` (2 x frames samples).
  void render(std::int16_t* out, int frames);

 private:
  AudioOutput() = default;
  void makeCurrent() const;
  unsigned bufferFor(const std::shared_ptr<const ClipData>& clip);

  void* device_ = nullptr;
  void* context_ = nullptr;
  bool loopback_ = false;
  int rate_ = 0;
  void* renderFn_ = nullptr;
  struct Buffer {
    std::weak_ptr<const ClipData> clip;  // the buffer goes once no clip holds the data
    unsigned id = 0;
  };
  std::unordered_map<const ClipData*, Buffer> buffers_;
};

}  // namespace engine
