#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Paths.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {

AudioClip AudioClip::fromSamples(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples) {
  auto d = std::make_shared<ClipData>();
  d->name = std::move(name);
  d->channels = channels;
  d->sampleRate = sampleRate;
  d->samples = std::move(samples);
  return AudioClip(std::move(d));
}

const std::string& AudioClip::name() const {
  static const std::string none;
  return data_ ? data_->name : none;
}

float AudioClip::length() const {
  if (!data_ || data_->sampleRate <= 0) return 0;
  return static_cast<float>(static_cast<double>(data_->frames()) / data_->sampleRate);
}

// ---------------------------------------------------------------------------------------------
// WAV files

namespace {

std::uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

void put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void put16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}

}  // namespace

std::shared_ptr<ClipData> readWavFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot open the file";
    return nullptr;
  }
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto fail = [&](std::size_t offset, const std::string& what) {
    error = path + ": byte " + std::to_string(offset) + ": " + what;
    return nullptr;
  };
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return fail(0, "not a RIFF file");
  if (std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) return fail(8, "not a WAVE file");

  int channels = 0, bits = 0;
  std::uint32_t rate = 0;
  bool haveFormat = false;
  std::size_t pos = 12;
  while (pos + 8 <= bytes.size()) {
    const unsigned char* chunk = bytes.data() + pos;
    std::uint32_t size = le32(chunk + 4);
    std::size_t body = pos + 8;
    if (size > bytes.size() - body) return fail(pos, "chunk of " + std::to_string(size) + " bytes runs past the end of the file");
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16) return fail(pos, "format chunk too short");
      std::uint16_t format = le16(bytes.data() + body);
      channels = le16(bytes.data() + body + 2);
      rate = le32(bytes.data() + body + 4);
      bits = le16(bytes.data() + body + 14);
      // WAVE_FORMAT_EXTENSIBLE carries the real format in its sub-format GUID's first two bytes.
      if (format == 0xFFFE && size >= 26) format = le16(bytes.data() + body + 24);
      if (format != 1) return fail(body, "only uncompressed PCM is supported (format " + std::to_string(format) + ")");
      if (channels != 1 && channels != 2) return fail(body + 2, std::to_string(channels) + " channels (mono or stereo only)");
      if (bits != 8 && bits != 16) return fail(body + 14, std::to_string(bits) + "-bit samples (8 or 16 only)");
      if (rate < 1000 || rate > 192000) return fail(body + 4, "sample rate " + std::to_string(rate) + " out of range");
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) return fail(pos, "data chunk before the format chunk");
      std::size_t frameBytes = static_cast<std::size_t>(channels) * (bits / 8);
      std::size_t frames = size / frameBytes;
      if (frames == 0) return fail(pos, "no samples");
      auto clip = std::make_shared<ClipData>();
      clip->channels = channels;
      clip->sampleRate = static_cast<int>(rate);
      clip->samples.resize(frames * channels);
      const unsigned char* s = bytes.data() + body;
      for (std::size_t i = 0; i < clip->samples.size(); ++i)
        clip->samples[i] = bits == 16 ? static_cast<std::int16_t>(le16(s + 2 * i))
                                      : static_cast<std::int16_t>((static_cast<int>(s[i]) - 128) << 8);
      return clip;
    }
    pos = body + size + (size & 1);  // chunks are padded to even sizes
  }
  return fail(bytes.size(), haveFormat ? "no data chunk" : "no format chunk");
}

// ---------------------------------------------------------------------------------------------
// Samples read later than the clip: an Ogg file's after its header and first packets (maybe on
// another thread), a WAV file's when first played. Once the sound device holds a copy, the clip's
// own samples are let go, and read from the file again should anything ask for them.

struct ClipDecode {
  enum class State { Queued, Running, Done };
  std::string path;
  bool ogg = true;
  stb_vorbis* stream = nullptr;  // an Ogg file opened where its header was read
  std::weak_ptr<ClipData> clip;
  std::size_t done = 0;  // samples decoded so far
  std::mutex mutex;
  std::condition_variable finished;
  State state = State::Queued;
  bool released = false;  // the sound device holds the samples

  ~ClipDecode() {
    if (stream) stb_vorbis_close(stream);
  }
  // Decodes the rest of the stream unless another thread does or did: then waits for it. The
  // background decoder passes `unlessReleased`: samples let go are read again only when played.
  void finish(bool unlessReleased = false) {
    std::unique_lock lock(mutex);
    for (;;) {
      if (state == State::Done || (unlessReleased && released)) return;
      if (state == State::Queued) break;
      finished.wait(lock);  // another thread decodes
    }
    state = State::Running;
    lock.unlock();
    if (std::shared_ptr<ClipData> c = clip.lock()) decodeRest(*c);
    lock.lock();
    state = State::Done;
    finished.notify_all();
  }
  // Frees the samples once they are all there; the next finish() reads them again.
  void release() {
    std::lock_guard lock(mutex);
    if (state != State::Done) return;
    if (std::shared_ptr<ClipData> c = clip.lock()) std::vector<std::int16_t>().swap(c->samples);
    done = 0;
    state = State::Queued;
    released = true;
  }
  // The first packets may give no samples while the decoder fills its window.
  void decodeFirstPackets(ClipData& c) {
    for (int packet = 0; packet < 4 && done == 0 && !c.samples.empty(); ++packet) {
      int frames = stb_vorbis_get_frame_short_interleaved(stream, c.channels, c.samples.data(),
                                                          static_cast<int>(c.samples.size()));
      done = static_cast<std::size_t>(std::max(frames, 0)) * static_cast<std::size_t>(c.channels);
      if (frames < 0 || stb_vorbis_get_error(stream)) break;
    }
  }
  // Up to the length the header gave; a stream that ends early (or a file that changed since it was
  // first read) leaves silence after its end, so the clip keeps its length.
  void decodeRest(ClipData& c) {
    std::size_t length = c.headerFrames * static_cast<std::size_t>(c.channels);
    if (c.samples.size() != length) {
      c.samples.assign(length, 0);
      done = 0;
    }
    if (!ogg) {
      std::string error;
      std::shared_ptr<ClipData> file = readWavFile(path, error);
      if (file && file->channels == c.channels)
        std::copy_n(file->samples.begin(), std::min(length, file->samples.size()), c.samples.begin());
      return;
    }
    if (!stream && (stream = stb_vorbis_open_filename(path.c_str(), nullptr, nullptr))) decodeFirstPackets(c);
    while (stream && done < c.samples.size()) {
      int frames = stb_vorbis_get_samples_short_interleaved(stream, c.channels, c.samples.data() + done,
                                                            static_cast<int>(c.samples.size() - done));
      if (frames <= 0) break;
      done += static_cast<std::size_t>(frames) * static_cast<std::size_t>(c.channels);
    }
    if (stream) stb_vorbis_close(stream);
    stream = nullptr;
  }
};

void ClipData::releasePcm() const {
  if (decode) decode->release();
}

namespace {

// Opens an Ogg file, sizes its clip from the header and decodes its first packets, so that a file
// that is not a sound fails here. Null and `error` naming the file on failure.
std::shared_ptr<ClipDecode> openOgg(const std::string& path, std::shared_ptr<ClipData>& clip, std::string& error) {
  int why = 0;
  stb_vorbis* v = stb_vorbis_open_filename(path.c_str(), &why, nullptr);
  if (!v) {
    error = path + (why == VORBIS_file_open_failure ? ": cannot open the file"
                                                     : ": not an Ogg Vorbis file (error " + std::to_string(why) + ")");
    return nullptr;
  }
  auto decode = std::make_shared<ClipDecode>();
  decode->path = path;
  decode->stream = v;
  stb_vorbis_info info = stb_vorbis_get_info(v);
  if (info.channels != 1 && info.channels != 2) {
    error = path + ": " + std::to_string(info.channels) + " channels (mono or stereo only)";
    return nullptr;
  }
  clip = std::make_shared<ClipData>();
  clip->channels = info.channels;
  clip->sampleRate = static_cast<int>(info.sample_rate);
  clip->headerFrames = stb_vorbis_stream_length_in_samples(v);
  clip->samples.resize(clip->headerFrames * static_cast<std::size_t>(info.channels));
  decode->decodeFirstPackets(*clip);
  if (decode->done == 0) {
    int late = stb_vorbis_get_error(v);
    error = path + ": no samples" + (late ? " (damaged stream, error " + std::to_string(late) + ")" : "");
    return nullptr;
  }
  decode->clip = clip;
  return decode;
}

// Decodes the clips of the asset folder one after another on a thread of its own, in the order
// they were loaded. A clip played before its turn is decoded by the thread that plays it.
class BackgroundDecoder {
 public:
  static BackgroundDecoder& instance() {
    static BackgroundDecoder decoder;
    return decoder;
  }
  void add(std::shared_ptr<ClipDecode> job) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(job));
      if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
  }
  ~BackgroundDecoder() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    if (worker_.joinable()) worker_.join();
  }

 private:
  void run() {
    for (;;) {
      std::shared_ptr<ClipDecode> job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        job = std::move(queue_.front());
        queue_.pop_front();
      }
      job->finish(true);
    }
  }
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<ClipDecode>> queue_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace

const std::vector<std::int16_t>& ClipData::pcm() const {
  if (decode) decode->finish();
  return samples;
}

std::shared_ptr<ClipData> readOggFile(const std::string& path, std::string& error) {
  std::shared_ptr<ClipData> clip;
  std::shared_ptr<ClipDecode> decode = openOgg(path, clip, error);
  if (!decode) return nullptr;
  decode->decodeRest(*clip);
  return clip;
}

std::shared_ptr<ClipData> readSoundFile(const std::string& path, std::string& error) {
  bool ogg = path.size() > 4 && path.compare(path.size() - 4, 4, ".ogg") == 0;
  return ogg ? readOggFile(path, error) : readWavFile(path, error);
}

bool writeWavFile(const std::string& path, int channels, int sampleRate, const std::vector<std::int16_t>& samples,
                  std::string& error) {
  std::string out;
  std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out += "RIFF";
  put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);
  put16(out, static_cast<std::uint16_t>(channels));
  put32(out, static_cast<std::uint32_t>(sampleRate));
  put32(out, static_cast<std::uint32_t>(sampleRate * channels * 2));
  put16(out, static_cast<std::uint16_t>(channels * 2));
  put16(out, 16);
  out += "data";
  put32(out, dataBytes);
  for (std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f.write(out.data(), static_cast<std::streamsize>(out.size())) || !f.flush()) {
    error = path + ": cannot write the file";
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Clips of the asset folder, shared while any source holds them.

AudioClip loadAudioClip(const std::string& assetDir, const std::string& name, std::string& error) {
  static std::unordered_map<std::string, std::weak_ptr<const ClipData>> cache;
  auto ends = [&](const char* ext) { return name.size() > 4 && name.compare(name.size() - 4, 4, ext) == 0; };
  std::string file = ends(".wav") || ends(".ogg") ? name : name + ".ogg";
  if (!isSafeAssetName(file)) {
    error = "\"" + name + "\" is not a valid clip name (letters, digits, '_', '-', '.', and '/' between folders)";
    return {};
  }
  std::error_code ec;
  if (file != name && !std::filesystem::exists(assetDir + "/audio/" + file, ec)) file = name + ".wav";
  std::string path = assetDir + "/audio/" + file;
  if (auto hit = cache[path].lock()) return AudioClip(hit);
  std::shared_ptr<ClipData> data;
  if (file.compare(file.size() - 4, 4, ".ogg") == 0) {
    std::shared_ptr<ClipDecode> decode = openOgg(path, data, error);
    if (!decode) return {};
    data->decode = decode;
    BackgroundDecoder::instance().add(std::move(decode));
  } else {
    // The file is read whole here, so a broken one is refused by name; its samples are read
    // again when the clip first plays (most of a scene's clips never play in a given level).
    if (!(data = readWavFile(path, error))) return {};
    auto decode = std::make_shared<ClipDecode>();
    decode->path = path;
    decode->ogg = false;
    decode->clip = data;
    data->headerFrames = data->frames();
    std::vector<std::int16_t>().swap(data->samples);
    data->decode = std::move(decode);
  }
  data->name = file.substr(0, file.size() - 4);
  cache[path] = data;
  return AudioClip(std::move(data));
}

bool FieldCodec<AudioClip>::read(const DataNode& n, AudioClip& v, FieldContext& ctx) {
  if (n.isNull()) {
    v = {};
    return true;
  }
  if (!n.isString()) {
    ctx.error(n, "expected a clip name or null, found " + n.describe());
    return false;
  }
  Engine* engine = Engine::current();
  if (!engine) {
    ctx.error(n, "no engine to load the clip \"" + n.asString() + "\" into");
    return false;
  }
  std::string error;
  AudioClip clip = loadAudioClip(engine->assetDir(), n.asString(), error);
  if (!clip) {
    ctx.error(n, error);
    return false;
  }
  v = std::move(clip);
  return true;
}

}  // namespace engine
