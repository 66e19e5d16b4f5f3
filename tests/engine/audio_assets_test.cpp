// The shipped sounds: every sound of the generator's list is in assets/audio, and every file there
// loads as the game expects (22050 Hz mono, short, small in total).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"

namespace {

namespace fs = std::filesystem;
const fs::path kRepo = fs::path(PRANKHOUSE_TEST_FIXTURES).parent_path().parent_path();

TEST(AudioAssets, EverySoundOfTheListIsShippedAndLoads) {
  std::ifstream in(kRepo / "tools/sounds/list.json");
  ASSERT_TRUE(in) << "tools/sounds/list.json";
  nlohmann::json list = nlohmann::json::parse(in);
  const std::string assets = (kRepo / "assets").string();
  for (auto& [name, entry] : list.at("sounds").items()) {
    std::string error;
    engine::AudioClip clip = engine::loadAudioClip(assets, name, error);
    ASSERT_TRUE(clip) << error << " (run tools/sounds/make_sounds.py " << name << ")";
    EXPECT_EQ(clip.frequency(), 22050) << name;
    EXPECT_EQ(clip.channels(), 1) << name;
    EXPECT_GT(clip.length(), 0.03f) << name;
    EXPECT_LE(clip.length(), 20.0f) << name;
  }

  std::uintmax_t total = 0;
  for (auto& f : fs::directory_iterator(kRepo / "assets/audio")) {
    total += f.file_size();
    std::string error;
    EXPECT_TRUE(engine::readSoundFile(f.path().string(), error)) << error;
  }
  EXPECT_LT(total, 15u << 20);
}

}  // namespace
