// Sound clips: PCM samples loaded from WAV or Ogg Vorbis files under <assetDir>/audio/, shared by
// every source that plays them. Scene data names a clip by its file name without the extension
// ("door_open"); long sounds (music, ambience) ship compressed as .ogg, short ones as .wav.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"

namespace engine {

struct ClipDecode;  // a clip's samples being decoded in the background (AudioClip.cpp)

struct ClipData {
  std::string name;
  int channels = 1;      // 1 or 2
  int sampleRate = 22050;
  // Interleaved frames. A clip of the asset folder may still be decoding in the background, or not
  // read yet, or let go: read them through pcm().
  std::vector<std::int16_t> samples;
  // Set for a clip decoded in the background, whose length comes from the file's header.
  std::shared_ptr<ClipDecode> decode;
  std::size_t headerFrames = 0;

  std::size_t frames() const {
    if (decode) return headerFrames;
    return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
  }
  // The samples, decoded (or read again) by the calling thread or waited for when not ready yet.
  const std::vector<std::int16_t>& pcm() const;
  // Frees the samples of a clip of the asset folder once a sound device holds its own copy; the
  // next pcm() reads them from the file again. Clips made in code keep theirs.
  void releasePcm() const;
};

class AudioClip {
 public:
  AudioClip() = default;
  explicit AudioClip(std::shared_ptr<const ClipData> data) : data_(std::move(data)) {}
  // A clip made in code (tests, generated tones).
  static AudioClip fromSamples(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const AudioClip& other) const { return data_ == other.data_; }
  const std::string& name() const;   // "" for the empty clip
  float length() const;              // seconds
  int channels() const { return data_ ? data_->channels : 0; }
  int frequency() const { return data_ ? data_->sampleRate : 0; }
  const ClipData* data() const { return data_.get(); }
  const std::shared_ptr<const ClipData>& shared() const { return data_; }

 private:
  std::shared_ptr<const ClipData> data_;
};

// Reads a PCM WAV file (8 or 16 bit, mono or stereo). On failure returns null and sets `error`
// to a message naming the file and the byte offset of the problem.
std::shared_ptr<ClipData> readWavFile(const std::string& path, std::string& error);
// Reads an Ogg Vorbis file (mono or stereo), decoded whole. Null and `error` naming the file on failure.
std::shared_ptr<ClipData> readOggFile(const std::string& path, std::string& error);
// readOggFile for a name ending in ".ogg", readWavFile for any other.
std::shared_ptr<ClipData> readSoundFile(const std::string& path, std::string& error);
// Writes 16-bit PCM; false with `error` when the file cannot be written.
bool writeWavFile(const std::string& path, int channels, int sampleRate, const std::vector<std::int16_t>& samples,
                  std::string& error);
// The clip `name` of the asset folder (<assetDir>/audio/<name>.ogg, else <name>.wav; or the file
// a name with its extension gives), loaded once and shared. An Ogg file's header and first packet
// are read at once (so a broken file is reported here) and the rest is decoded on a background
// thread, off the scene's load; playing the clip waits for its samples if they are not ready yet.
// An empty clip and `error` when the name is unsafe or the file is missing or broken.
AudioClip loadAudioClip(const std::string& assetDir, const std::string& name, std::string& error);

// Scene data: a clip name, or null for no clip. Clips are looked up in the asset folder of the
// engine being loaded into (Engine::current()).
template <>
struct FieldCodec<AudioClip> {
  static const char* typeName() { return "audio clip"; }
  static bool read(const DataNode& n, AudioClip& v, FieldContext& ctx);
};

}  // namespace engine
