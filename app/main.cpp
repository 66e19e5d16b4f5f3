// prankhouse: opens the game at its start-up scene, or runs it headless for tests and tools.
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/AppOptions.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "game/Game.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"

namespace {

constexpr const char* kStartupScene = "Startup";
constexpr float kHeadlessFrame = 1.0f / 60.0f;

int validateScenes() {
  engine::Engine probe;
  std::vector<std::string> names = engine::SceneLoader::sceneNames(probe);
  int failed = 0;
  for (const std::string& name : names) {
    engine::EngineOptions options;
    options.strictScenes = true;
    engine::Engine e(options);
    game::registerTypes(e.types());
    engine::SceneReport report;
    std::vector<engine::SceneObject*> created;
    std::unordered_map<std::string, std::string> settings;
    engine::SceneLoader loader(e);
    bool ok;
    {
      engine::Engine::BuildGuard guard(e);
      ok = loader.loadScene(name, report, created, settings);
    }
    std::cout << (ok ? "ok      " : "FAILED  ") << name << '\n' << report.text();
    if (!ok) ++failed;
  }
  std::cout << names.size() << " scenes checked, " << failed << " with errors\n";
  return failed == 0 && !names.empty() ? 0 : 1;
}

void printSummary(engine::Engine& e, const std::string& scriptResult) {
  nlohmann::json summary = {{"scene", e.sceneName()},
                            {"episode", Constant::CurrEP},
                            {"level", Constant::CurrLevel},
                            {"outcome", game::levelOutcome(e)},
                            {"frames", e.time().frameCount},
                            {"time", e.time().time},
                            {"script", scriptResult}};
  std::cout << summary.dump() << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto parsed = parseAppOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!parsed) {
    std::cerr << "prankhouse: " << error << '\n' << appUsage();
    return 2;
  }
  const AppOptions& o = *parsed;
  if (o.validate) return validateScenes();
  if (!o.headless) {
    std::cerr << "prankhouse: this build has no window renderer yet; run with --headless\n";
    return 2;
  }
  if (!o.scriptFile.empty()) {
    std::cerr << "prankhouse: --script: input scripts are not supported by this build yet\n";
    return 2;
  }
  if (!o.frames && !o.seconds) {
    std::cerr << "prankhouse: --headless needs --frames N or --seconds S to know when to stop\n";
    return 2;
  }

  engine::EngineOptions options;
  options.seed = o.seed;
  options.dataDir = o.dataDir;
  engine::Engine e(options);
  if (!o.logFile.empty() && !e.log().openFile(o.logFile)) {
    std::cerr << "prankhouse: --log: cannot write " << o.logFile << '\n';
    return 2;
  }
  game::registerTypes(e.types());
  game::resetStatics();

  if (o.episode) {
    Constant::CurrEP = *o.episode;
    PreferenceManager::setCurrentLevel(*o.level);
  }

  std::string first = o.scene.empty() ? kStartupScene : o.scene;
  if (!e.sceneExists(first)) {
    std::cerr << "prankhouse: there is no scene '" << first << "' in " << e.assetDir() << "/scenes\n";
    return 2;
  }
  engine::SceneReport report;
  if (!e.loadSceneNow(first, report)) {
    std::cerr << "prankhouse: scene '" << first << "' has errors:\n" << report.text();
    return 1;
  }

  while (!e.quitRequested()) {
    if (o.frames && e.time().frameCount >= *o.frames) break;
    if (o.seconds && e.time().time + 1e-9 >= *o.seconds) break;
    e.frame(kHeadlessFrame);
  }
  printSummary(e, "none");
  return 0;
}
