// One headless frame of a game-play level: the child, two patrolling adults, the HUD and every
// engine system, as `prankhouse --headless` runs it.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/modules/Modules.h"
#include "engine/nav/Navigation.h"
#include "engine/scene/SceneLoader.h"
#include "game/Game.h"

namespace {

void BM_GamePlayFrame(benchmark::State& state) {
  engine::EngineOptions o;
  o.assetDir = PRANKHOUSE_SOURCE_DIR "/tests/fixtures/game/enemy";
  o.dataDir = "/tmp/prankhouse-bench-data";
  engine::Engine e(o);
  engine::registerEngineTypes(e.types());
  game::registerTypes(e.types());
  game::resetStatics();
  engine::installEngineSystems(e, engine::ModuleOptions{});
  engine::navigation(e)->setCacheDirectory("");
  engine::SceneReport report;
  if (!e.loadSceneNow("Play", report)) {
    state.SkipWithError(report.text().c_str());
    return;
  }
  for (int i = 0; i < 120; ++i) e.frame(1 / 60.f);  // the level is built and the adults are walking
  for (auto _ : state) e.frame(1 / 60.f);
}
BENCHMARK(BM_GamePlayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
