// prankhouse: opens the game at its start-up scene, or runs it headless for tests and tools.
#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/AppOptions.h"
#include "app/LevelRange.h"
#include "app/ScriptDriver.h"
#include "app/ScriptHooks.h"
#include "engine/core/Engine.h"
#include "engine/modules/Modules.h"
#include "engine/render/Render.h"
#include "engine/scene/SceneLoader.h"
#include "game/Game.h"
#include "game/core/LevelChecks.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"

namespace {

// Parses the command line, then either checks the scenes and exits, or builds one engine, loads a
// first scene and steps frames until a limit, a quit request or the end of a script. Types are
// registered before scenes load, and the chosen level is checked before it is stored. Bad options,
// or a script, log, level or scene name that cannot be used, give exit code 2. A failed check,
// window, load, screenshot or script gives 1. Summaries go to standard output and the messages of
// a normal run to standard error.
constexpr const char* kStartupScene = "Startup";
// Step in seconds for headless and scripted runs: 600 frames ask for 600 / 60 = 10 seconds,
// however fast the machine is.
constexpr float kHeadlessFrame = 1.0f / 60.0f;
constexpr int kSettleFrames = 3;

// Has to run on an engine before it loads a scene. Validation and normal runs share it, so both
// know the same component types.
void registerAll(engine::Engine& e) {
  engine::registerEngineTypes(e.types());
  game::registerTypes(e.types());
}

// Loads each scene into an engine of its own, so that objects left by one cannot affect the check
// of the next.
int validateScenes() {
  // Used only to list the scene names, so it needs no registered types.
  engine::Engine probe;
  std::vector<std::string> names = engine::SceneLoader::sceneNames(probe);
  int failed = 0;
  for (const std::string& name : names) {
    engine::EngineOptions options;
    options.strictScenes = true;
    engine::Engine e(options);
    registerAll(e);
    engine::SceneReport report;
    std::vector<engine::SceneObject*> created;
    std::unordered_map<std::string, std::string> settings;
    engine::SceneLoader loader(e);
    bool ok;
    {
      // The inner block ends the guard's life before the level checks below run.
      engine::Engine::BuildGuard guard(e);
      ok = loader.loadScene(name, report, created, settings);
    }
    // What no single field shows: doors, locks and keys that belong together, walkable waypoints.
    if (ok) {
      game::checkLevelData(e, "scenes/" + name + ".json", created, report);
      // The level checks write into the same report, so a scene that loaded can still fail here.
      ok = !report.hasErrors(true);
    }
    std::cout << (ok ? "ok      " : "FAILED  ") << name << '\n' << report.text();
    if (!ok) ++failed;
  }
  std::cout << names.size() << " scenes checked, " << failed << " with errors\n";
  // Finding no scenes counts as a failure: 0 checked and 0 failed still returns 1.
  return failed == 0 && !names.empty() ? 0 : 1;
}

// Writes the summary as a single line of JSON. It reads the live engine and the game's static
// state, so call it before the engine goes away.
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

// Called once the run has ended, which is why a script still Running is reported as "unfinished".
// A null script gives "none".
const char* statusName(const ScriptDriver* script) {
  if (!script) return "none";
  switch (script->status()) {
    case ScriptDriver::Status::Passed: return "passed";
    case ScriptDriver::Status::Failed: return "failed";
    case ScriptDriver::Status::Running: return "unfinished";
  }
  return "none";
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
  if (o.headless && !o.frames && !o.seconds && o.scriptFile.empty()) {
    std::cerr << "prankhouse: --headless needs --frames N, --seconds S or --script FILE to know when to stop\n";
    return 2;
  }
  if (o.headless && !o.screenshotFile.empty()) {
    std::cerr << "prankhouse: --screenshot needs a window; leave out --headless\n";
    return 2;
  }
  std::unique_ptr<ScriptDriver> script;
  if (!o.scriptFile.empty()) {
    // Loaded before the engine exists, so a bad script ends the run before a window opens.
    script = ScriptDriver::load(o.scriptFile, gameScriptHooks(), error);
    if (!script) {
      std::cerr << "prankhouse: " << error << '\n';
      return 2;
    }
  }

  engine::EngineOptions options;
  options.seed = o.seed;
  options.dataDir = o.dataDir;
  engine::Engine e(options);
  if (!o.logFile.empty() && !e.log().openFile(o.logFile)) {
    std::cerr << "prankhouse: --log: cannot write " << o.logFile << '\n';
    return 2;
  }
  registerAll(e);
  // The level is read whenever an episode is set, so the option parser has to supply the two
  // together.
  if (o.episode) {
    // Checked before anything is saved: a level that does not exist is not stored as the current one.
    if (std::string problem = checkEpisodeAndLevel(e, *o.episode, *o.level); !problem.empty()) {
      std::cerr << "prankhouse: " << problem << '\n';
      return 2;
    }
  }
  game::resetStatics();
  engine::ModuleOptions modules;
  modules.headless = o.headless;
  engine::installEngineSystems(e, modules);
  auto* renderer = e.system<engine::RenderSystem>();
  if (!o.headless && renderer && !renderer->hasWindow()) {
    std::cerr << "prankhouse: cannot open a window: " << renderer->windowError() << '\n';
    return 1;
  }

  // Stored after the static state is reset and before the first scene loads, so that the scene
  // starts with this choice.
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

  // A scripted run that only wants its last picture skips drawing until its end.
  bool lastPictureOnly = script && renderer && renderer->hasWindow() && !o.screenshotFile.empty();
  if (lastPictureOnly) renderer->setDrawing(false);

  using Clock = std::chrono::steady_clock;
  // Taken after loading, so the first windowed frame is not given the loading time as its step.
  auto last = Clock::now();
  while (!e.quitRequested()) {
    if (o.frames && e.time().frameCount >= *o.frames) break;
    // The small margin absorbs rounding in the summed steps; without it, a total a hair short of
    // the limit would cost one more frame.
    if (o.seconds && e.time().time + 1e-9 >= *o.seconds) break;
    if (script && script->status() != ScriptDriver::Status::Running) break;
    // A scripted run plays fixed frames in a window too, so that it plays the same as headless
    // however fast the machine draws.
    float dt = kHeadlessFrame;
    if (!o.headless && !script) {
      auto now = Clock::now();
      dt = std::chrono::duration<float>(now - last).count();
      last = now;
    }
    if (script) script->beforeFrame(e);
    // The script can fail in beforeFrame; the frame is then not played.
    if (script && script->status() == ScriptDriver::Status::Failed) break;
    e.frame(dt);
    if (script) script->afterFrame(e);
  }

  if (lastPictureOnly) {
    // A few frames drawn as the run ends: the shadows and the pictures in the HUD settle in them.
    renderer->setDrawing(true);
    // The script is not called for these frames, so its result stands. The summary is printed
    // afterwards and reads the frame count and time as they are then.
    for (int i = 0; i < kSettleFrames && !e.quitRequested(); ++i) e.frame(kHeadlessFrame);
  }
  if (!o.screenshotFile.empty() && renderer && !renderer->saveScreenshot(o.screenshotFile)) {
    std::cerr << "prankhouse: could not write the screenshot " << o.screenshotFile << '\n';
    printSummary(e, statusName(script.get()));
    return 1;
  }
  printSummary(e, statusName(script.get()));
  // A script cut short by a frame or time limit, or by a quit, is still Running here and fails the
  // run just as a failed one does.
  if (script && script->status() != ScriptDriver::Status::Passed) {
    std::cerr << "prankhouse: "
              << (script->status() == ScriptDriver::Status::Failed ? script->message()
                                                                   : o.scriptFile + ": the run stopped before the script finished")
              << '\n';
    return 1;
  }
  return 0;
}
