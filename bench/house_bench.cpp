// The parents' house: building level 1 of "GamePlay" from disk (scene, prefabs, level copy and the
// nav mesh from its cache), and one headless frame of level 8 with Mom and Dad patrolling.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>

#include "bench/BenchClock.h"
#include "engine/core/Engine.h"
#include "engine/modules/Modules.h"
#include "engine/nav/Navigation.h"
#include "engine/render/Render.h"
#include "engine/scene/SceneLoader.h"
#include "game/Game.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"

namespace {

const std::string kCache = "/tmp/prankhouse-bench-house-nav";
constexpr int kLivingRoomLevel = 7;  // starts in the living room
using TypeInfoPtr = const engine::TypeInfo*;

std::unique_ptr<engine::Engine> houseEngine(int level, bool window = false) {
  engine::EngineOptions o;
  o.assetDir = PRANKHOUSE_SOURCE_DIR "/assets";
  o.dataDir = "/tmp/prankhouse-bench-house-data";
  std::filesystem::create_directories(o.dataDir);
  auto e = std::make_unique<engine::Engine>(o);
  engine::registerEngineTypes(e->types());
  game::registerTypes(e->types());
  game::resetStatics();
  engine::ModuleOptions modules;
  modules.headless = !window;
  modules.vsync = false;
  engine::installEngineSystems(*e, modules);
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

// The same frame with N more pieces of static scenery (a box collider and a mesh each): what a
// frame costs should not grow with them.
void BM_Level8FrameWithScenery(benchmark::State& state) {
  auto e = houseEngine(8);
  if (!buildLevel(*e, state)) return;
  const TypeInfoPtr collider = e->types().find("BoxCollider");
  const TypeInfoPtr mesh = e->types().find("MeshRenderer");
  engine::SceneObject* props = e->createObject("BenchScenery");
  for (int i = 0; i < state.range(0); ++i) {
    engine::SceneObject* o = e->createObject("Prop", props);
    o->setStatic(true);
    o->transform().setPosition({40.0f + static_cast<float>(i % 50), 0, 40.0f + static_cast<float>(i / 50)});
    o->addComponent(*collider);
    o->addComponent(*mesh);
  }
  for (int i = 0; i < 300; ++i) e->frame(1 / 60.f);
  for (auto _ : state) e->frame(1 / 60.f);
}
BENCHMARK(BM_Level8FrameWithScenery)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The living-room level built in a real window with no frame-rate cap, or null (the benchmark
// skipped) where no display or window is to be had.
std::unique_ptr<engine::Engine> livingRoomInWindow(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display: run under xvfb-run");
    return nullptr;
  }
  auto e = houseEngine(kLivingRoomLevel, true);
  auto* render = e->system<engine::RenderSystem>();
  if (!render || !render->hasWindow()) {
    state.SkipWithError("no window");
    return nullptr;
  }
  render->setTargetFrameRate(0);
  if (!buildLevel(*e, state)) return nullptr;
  return e;
}

// Times window frames: fps, and the whole process's processor time per frame, software GL's worker
// threads included: the work a frame takes, less swayed than fps by other programs on the machine.
void timeWindowFrames(engine::Engine& e, benchmark::State& state) {
  double cpuStart = bench::processSeconds();
  for (auto _ : state) e.frame(1 / 60.f);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["cpuMsPerFrame"] = (bench::processSeconds() - cpuStart) * 1000 / static_cast<double>(state.iterations());
}

// Frames per second in the living room at 1280x720 in a real window (software GL under Xvfb):
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/house_bench --benchmark_filter=LivingRoom
// (PRANKHOUSE_BENCH_SCREENSHOT=file.png in the environment saves the frame before timing starts.)
void BM_LivingRoomFrame(benchmark::State& state) {
  auto e = livingRoomInWindow(state);
  if (!e) return;
  auto* render = e->system<engine::RenderSystem>();
  for (int i = 0; i < 30; ++i) e->frame(1 / 60.f);
  // The same frame every run, for comparing pictures before and after a renderer change.
  if (const char* shot = std::getenv("PRANKHOUSE_BENCH_SCREENSHOT")) render->saveScreenshot(shot);
  timeWindowFrames(*e, state);
}
BENCHMARK(BM_LivingRoomFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The HUD's radar and picture-in-picture view in the same window frame: with neither (0), the
// radar alone (1), the picture-in-picture camera alone (2) or both (3), after the opening flight
// and the briefing have been skipped:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/house_bench --benchmark_filter=HudViews
void BM_HudViewsFrame(benchmark::State& state) {
  auto e = livingRoomInWindow(state);
  if (!e) return;
  auto* render = e->system<engine::RenderSystem>();
  if (engine::SceneObject* briefing = e->find("Canvas/HUD/AssistantLayer/Panel")) {
    for (const auto& component : briefing->components())
      if (component->typeName() == "Assistant") e->call(*component, "Skip");
    briefing->setActive(false);
  }
  for (int i = 0; i < 30; ++i) e->frame(1 / 60.f);
  engine::SceneObject* radar = e->find("Canvas/HUD/PowerUps/Shown/Radar");
  engine::SceneObject* pip = e->find("PipRig");
  if (!radar || !pip) {
    state.SkipWithError("no radar or picture-in-picture on screen");
    return;
  }
  radar->setActive(state.range(0) & 1);
  pip->setActive(state.range(0) & 2);
  for (int i = 0; i < 10; ++i) e->frame(1 / 60.f);
  timeWindowFrames(*e, state);
  state.counters["cameras"] = render->lastFrameStats().cameras;
}
BENCHMARK(BM_HudViewsFrame)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
