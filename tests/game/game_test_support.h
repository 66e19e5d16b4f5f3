// A fresh engine with the game's types and a private data folder, for game tests.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "game/Game.h"

namespace gametest {

inline std::string freshDataDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("prankhouse-test-" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

struct GameFixture {
  explicit GameFixture(const std::string& name, const std::string& assetDir = {})
      : dataDir(freshDataDir(name)), e(options(dataDir, assetDir)) {
    game::resetStatics();
    game::registerTypes(e.types());
  }
  static engine::EngineOptions options(const std::string& dataDir, const std::string& assetDir) {
    engine::EngineOptions o;
    o.dataDir = dataDir;
    o.assetDir = assetDir;
    o.strictScenes = true;
    return o;
  }
  std::string dataDir;
  engine::Engine e;
};

}  // namespace gametest
