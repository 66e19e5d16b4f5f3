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
#include "game/cinematics/StartCinematicTime.h"
#include "game/core/Constant.h"
#include "game/core/Level2PlayerActivate.h"
#include "game/core/PreferenceManager.h"
#include "game/ui/hud/Assistant.h"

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
  // Level `level` of `episode` in the shipped game-play scene, as its level button starts it, and
  // played from its start as a player meets it.
  bool startLevel(int level, int episode = 1) {
    Constant::CurrEP = episode;
    PreferenceManager::setCurrentLevel(level);
    if (!load("GamePlay")) return false;
    playStart();
    return true;
  }
  // Level `level` of episode 1 started again after a first try: the opening flight is skipped, as
  // a player does then, and the lessons the first levels open with are closed.
  bool replayLevel(int level) {
    Constant::CurrEP = 1;
    PreferenceManager::setCurrentLevel(level);
    if (!load("GamePlay")) return false;
    run(0.5f);
    if (auto* briefing = f.e.findObjectOfType<Assistant>()) briefing->Skip();
    run(0.1f);
    for (const char* lesson : {"RadarTutorial", "StunGunTutorial", "MapTutorial"}) {
      engine::SceneObject* ok = object(std::string("Canvas/HUD/") + lesson + "/Card/Ok", false);
      if (ok && ok->activeInHierarchy()) ok->getComponent<engine::Button>()->click();
      run(0.1f);
    }
    return true;
  }
  // By path from an active root, shown or not.
  engine::SceneObject* object(const std::string& path, bool expected = true) {
    auto slash = path.find('/');
    engine::SceneObject* o = f.e.find(path.substr(0, slash));
    if (o && slash != std::string::npos) o = o->findChild(path.substr(slash + 1));
    if (expected) {
      EXPECT_TRUE(o) << path;
    }
    return o;
  }
  // A level's start as a player meets it: the opening flight lands, the scripted moment after it
  // (level 2's look at Mom, level 6's cut-out, an adult's entrance) plays out, and each lesson it opens (the radar, the
  // stun gun, the map) is read and closed.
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
      engine::SceneObject* caption = f.e.find("Canvas") ? f.e.find("Canvas")->findChild("HUD/Lessons/CutOutCaption") : nullptr;
      const bool opening = f.e.findWithTag("CineCam") || f.e.findObjectOfType<Level2PlayerActivate>() ||
                           f.e.findObjectOfType<StartCinematicTime>() ||
                           (caption && caption->activeInHierarchy());
      quiet = !lesson && !opening && f.e.time().timeScale == 1 ? quiet + 1 : 0;
      if (quiet > 60) return;
      f.e.frame(1 / 60.f);
    }
    ADD_FAILURE() << "the level's start never handed over to play";
  }
  GameFixture f;
  engine::Engine& e = f.e;
};

}  // namespace gametest
