// A fresh engine with the game's types and a private data folder, for game tests.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/modules/Modules.h"
#include "engine/nav/Navigation.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Widgets.h"
#include "game/Game.h"

namespace gametest {

// The data folder of this test process alone (ctest runs test cases side by side); emptied unless
// `keep` asks for what an earlier fixture of the same name saved.
inline std::string freshDataDir(const std::string& name, bool keep = false) {
  auto dir = std::filesystem::temp_directory_path() / ("prankhouse-test-" + name + "-" + std::to_string(::getpid()));
  if (!keep) std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

struct GameFixture {
  explicit GameFixture(const std::string& name, const std::string& assetDir = {}, bool keepData = false)
      : dataDir(freshDataDir(name, keepData)), e(options(dataDir, assetDir)) {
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

// The whole game as the program runs it headless: every engine type and system, then a scene.
struct FullGame {
  FullGame(const std::string& name, const std::string& assetDir, bool keepData = false)
      : f(name, assetDir, keepData) {
    engine::registerEngineTypes(f.e.types());
    engine::installEngineSystems(f.e, engine::ModuleOptions{});
    engine::navigation(f.e)->setCacheDirectory("");
  }
  bool load(const std::string& scene) {
    engine::SceneReport report;
    bool ok = f.e.loadSceneNow(scene, report);
    EXPECT_TRUE(ok) << report.text();
    return ok;
  }
  void run(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) f.e.frame(1 / 60.f);
  }
  // A level's start as a player meets it: the opening flight lands and each lesson it opens (the
  // radar, the stun gun, the map) is read and closed.
  void playStart() {
    run(0.1f);
    int quiet = 0;  // frames since the flight landed with no lesson up
    for (int i = 0; i < 60 * 30; ++i) {
      bool lesson = false;
      for (const char* ok : {"RadarTutorial/Card/Ok", "StunGunTutorial/Card/Ok", "MapTutorial/Card/Ok"}) {
        engine::SceneObject* canvas = f.e.find("Canvas");
        engine::SceneObject* button = canvas ? canvas->findChild(std::string("HUD/") + ok) : nullptr;
        if (button && button->activeInHierarchy()) {
          button->getComponent<engine::Button>()->click();
          lesson = true;
        }
      }
      quiet = !lesson && !f.e.findWithTag("CineCam") && f.e.time().timeScale == 1 ? quiet + 1 : 0;
      if (quiet > 60) return;
      f.e.frame(1 / 60.f);
    }
    ADD_FAILURE() << "the level's start never handed over to play";
  }
  GameFixture f;
  engine::Engine& e = f.e;
};

}  // namespace gametest
