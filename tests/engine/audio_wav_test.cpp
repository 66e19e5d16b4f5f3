// The sound readers (WAV, Ogg Vorbis): the formats the game ships, and broken files refused with
// the file and place.
#include "test_paths.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioClip.h"

namespace {

// Builds a complete WAV file: a 44-byte header, then dataBytes bytes of filler. The size written
// in the data chunk is a separate argument, so a test can declare more data than the file holds.
// Numbers are written low byte first, as the format requires.
std::string header(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                   std::uint32_t dataBytes, std::uint32_t declaredData) {
  auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  std::string s = "RIFF" + u32(36 + dataBytes) + "WAVE";
  s += "fmt " + u32(16) + u16(format) + u16(channels) + u32(rate) + u32(rate * channels * bits / 8) +
       u16(channels * bits / 8) + u16(bits);
  // The filler byte makes the expected samples easy to work out: 0x40 is 64 as an 8-bit sample,
  // and two of them form 0x4040 as a 16-bit one.
  s += "data" + u32(declaredData) + std::string(dataBytes, '\x40');
  return s;
}

// Each test works in a scratch folder that is made before it and deleted with its contents
// afterwards, so a file left by one test cannot satisfy another.
struct WavTest : ::testing::Test {
  std::filesystem::path dir = scratchPath("prankhouse_wav_test");
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string write(const std::string& name, const std::string& bytes) {
    auto p = dir / name;
    // The stream is a temporary and closes at the end of this statement, so the bytes are on disk
    // before the path is handed to a reader.
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }
};

TEST_F(WavTest, ReadsEightAndSixteenBitMonoAndStereo) {
  std::string error;
  auto mono8 = engine::readWavFile(write("m8.wav", header(1, 1, 8000, 8, 8000, 8000)), error);
  ASSERT_TRUE(mono8) << error;
  EXPECT_EQ(mono8->frames(), 8000u);
  // The byte 64 lies 64 below the middle, and shifting by 8 bits scales it to 16 bits: -64 * 256 =
  // -16384.
  EXPECT_EQ(mono8->samples[0], (0x40 - 128) << 8);  // unsigned 8-bit centred on 128
  // A stereo 16-bit frame takes 4 bytes, so 4 * 11025 bytes are 11025 frames, or 0.5 s at 22050
  // Hz.
  auto stereo16 = engine::readWavFile(write("s16.wav", header(1, 2, 22050, 16, 4 * 11025, 4 * 11025)), error);
  ASSERT_TRUE(stereo16) << error;
  EXPECT_EQ(stereo16->channels, 2);
  EXPECT_NEAR(engine::AudioClip(stereo16).length(), 0.5f, 1e-6f);
  EXPECT_EQ(stereo16->samples[0], 0x4040);
}

TEST_F(WavTest, BrokenFilesAreRefusedNamingFileAndPlace) {
  struct Case { const char* name; std::string bytes; const char* message; };
  // The byte numbers follow the layout that header() writes: the WAVE mark at 8, channels at 22,
  // bits per sample at 34 and the data chunk at 36. Cutting at 36 therefore leaves a valid format
  // chunk with no data after it. The AVI case passes its length because the string contains zero
  // bytes.
  const Case cases[] = {
      {"text.wav", "hello, not a sound", "byte 0: not a RIFF file"},
      {"avi.wav", std::string("RIFF\x04\0\0\0AVI ", 12), "byte 8: not a WAVE file"},
      {"cut.wav", header(1, 1, 8000, 16, 100, 4000), "byte 36: chunk of 4000 bytes runs past the end"},
      {"deep.wav", header(1, 1, 8000, 24, 300, 300), "byte 34: 24-bit samples"},
      {"many.wav", header(1, 6, 8000, 16, 120, 120), "byte 22: 6 channels"},
      {"packed.wav", header(2, 1, 8000, 16, 100, 100), "only uncompressed PCM"},
      {"empty.wav", header(1, 1, 8000, 16, 0, 0), "byte 36: no samples"},
      {"nodata.wav", header(1, 1, 8000, 16, 0, 0).substr(0, 36), "no data chunk"},
  };
  for (const Case& c : cases) {
    std::string path = write(c.name, c.bytes), error;
    EXPECT_EQ(engine::readWavFile(path, error), nullptr) << c.name;
    EXPECT_NE(error.find(path + ": "), std::string::npos) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
  }
  std::string error;
  EXPECT_EQ(engine::readWavFile((dir / "absent.wav").string(), error), nullptr);
  EXPECT_NE(error.find("absent.wav: cannot open the file"), std::string::npos) << error;
}

// A half-second stereo chime, a tone on the left and silence on the right, encoded by oggenc.
TEST_F(WavTest, OggVorbisDecodesWholeWithItsChannelsApart) {
  std::string error;
  auto chime = engine::readSoundFile(PRANKHOUSE_TEST_FIXTURES "/audio/audio/chime_left.ogg", error);
  ASSERT_TRUE(chime) << error;
  EXPECT_EQ(chime->channels, 2);
  EXPECT_EQ(chime->sampleRate, 22050);
  EXPECT_EQ(chime->frames(), 11025u);
  int left = 0, right = 0;
  // Samples alternate left and right. Vorbis is lossy, so the peaks are held to a range and the
  // silent side may carry a little noise, where a WAV could be compared exactly.
  for (std::size_t i = 0; i < chime->samples.size(); i += 2) {
    left = std::max(left, std::abs(int(chime->samples[i])));
    right = std::max(right, std::abs(int(chime->samples[i + 1])));
  }
  EXPECT_NEAR(left, 12000, 1500);
  EXPECT_LT(right, 600);

  // Scene data names the clip without its extension; the compressed file is found.
  engine::AudioClip clip = engine::loadAudioClip(PRANKHOUSE_TEST_FIXTURES "/audio", "chime_left", error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip.name(), "chime_left");
  EXPECT_NEAR(clip.length(), 0.5f, 1e-3f);
  // It is decoded in the background, off the scene's load; what the output reads is the whole sound.
  EXPECT_EQ(clip.data()->pcm(), chime->samples);
}

TEST_F(WavTest, ClipsDroppedBeforeTheirBackgroundDecodeAreSkippedAndReloadWhole) {
  std::filesystem::create_directories(dir / "audio");
  // The same sound is stored under two names so that a and b are separate clips, and keeping b
  // cannot keep a alive.
  std::filesystem::copy_file(PRANKHOUSE_TEST_FIXTURES "/audio/audio/chime_left.ogg", dir / "audio/a.ogg");
  std::filesystem::copy_file(PRANKHOUSE_TEST_FIXTURES "/audio/audio/chime_left.ogg", dir / "audio/b.ogg");
  std::string error;
  for (int round = 0; round < 20; ++round) {
    engine::AudioClip dropped = engine::loadAudioClip(dir.string(), "a", error);
    ASSERT_TRUE(dropped) << error;
    // Letting go of the clip right after loading may catch its decode before, during or after it
    // runs, and the 20 rounds give each of these a chance. The clip loaded next must still come
    // out whole: 2 channels of 11025 frames.
    dropped = {};
    engine::AudioClip kept = engine::loadAudioClip(dir.string(), "b", error);
    ASSERT_TRUE(kept) << error;
    ASSERT_EQ(kept.data()->pcm().size(), 2 * 11025u);
  }
  // A file that is no sound is still refused at load, naming it.
  write("audio/c.ogg", "hello, not a sound");
  EXPECT_FALSE(engine::loadAudioClip(dir.string(), "c", error));
  EXPECT_NE(error.find("c.ogg: not an Ogg Vorbis file"), std::string::npos) << error;
}

TEST_F(WavTest, BrokenOggFilesAreRefusedNamingTheFile) {
  struct Case { const char* name; std::string bytes; const char* message; };
  std::string real;
  {
    std::ifstream in(PRANKHOUSE_TEST_FIXTURES "/audio/audio/chime_left.ogg", std::ios::binary);
    real.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The second file begins like a real Ogg file but stops after 200 bytes. The test asks that it
  // be refused with its path in front, and leaves the rest of the message open.
  const Case cases[] = {
      {"text.ogg", "hello, not a sound", ": not an Ogg Vorbis file"},
      {"headers_only.ogg", real.substr(0, 200), ": "},
  };
  for (const Case& c : cases) {
    std::string path = write(c.name, c.bytes), error;
    EXPECT_EQ(engine::readSoundFile(path, error), nullptr) << c.name;
    EXPECT_NE(error.find(path + c.message), std::string::npos) << c.name << ": " << error;
  }
  std::string error;
  EXPECT_EQ(engine::readSoundFile((dir / "absent.ogg").string(), error), nullptr);
  EXPECT_NE(error.find("absent.ogg: cannot open the file"), std::string::npos) << error;
}

}  // namespace
