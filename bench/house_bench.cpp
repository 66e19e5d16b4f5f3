// The parents' house: building level 1 of "GamePlay" from disk (scene, prefabs, level copy and the
// nav mesh from its cache), and one headless frame of level 8 with Mom and Dad patrolling.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/modules/Modules.h"
#include "engine/nav/Navigation.h"
#include "engine/scene/SceneLoader.h"
#include "game/Game.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"

namespace {

const std::string kCache = "/tmp/prankhouse-bench-house-nav";

std::unique_ptr<engine::Engine> houseEngine(int level) {
  engine::EngineOptions o;
  o.assetDir = PRANKHOUSE_SOURCE_DIR "/assets";
  o.dataDir = "/tmp/prankhouse-bench-house-data";
  std::filesystem::create_directories(o.dataDir);
  auto e = std::make_unique<engine::Engine>(o);
  engine::registerEngineTypes(e->types());
  game::registerTypes(e->types());
  game::resetStatics();
  engine::installEngineSystems(*e, engine::ModuleOptions{});
  engine::navigation(*e)->setCacheDirectory(kCache);
  Constant::CurrEP = 1;
  PreferenceManager::setCurrentLevel(level);
  return e;
}

bool buildLevel(engine::Engine& e, benchmark::State& state) {
  engine::SceneReport report;
  if (!e.loadSceneNow("GamePlay", report)) {
    state.SkipWithError(report.text().c_str());
    return false;
  }
  e.frame(1 / 60.f);  // the spawner copies the level in and the nav mesh is built or read
  engine::navigation(e)->navMesh();
  return true;
}

void BM_BuildLevel1FromDisk(benchmark::State& state) {
  {
    auto warm = houseEngine(1);  // fills the nav mesh cache
    if (!buildLevel(*warm, state)) return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto e = houseEngine(1);
    state.ResumeTiming();
    if (!buildLevel(*e, state)) return;
    state.PauseTiming();
    e.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildLevel1FromDisk)->Unit(benchmark::kMillisecond);

void BM_Level8Frame(benchmark::State& state) {
  auto e = houseEngine(8);
  if (!buildLevel(*e, state)) return;
  for (int i = 0; i < 300; ++i) e->frame(1 / 60.f);  // Mom and Dad are on their routes
  for (auto _ : state) e->frame(1 / 60.f);
}
BENCHMARK(BM_Level8Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
