// Frames of the demo room at 1280x720 in a real window, under Xvfb with software GL:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/render_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Render.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Ui.h"

namespace {

std::string fixtureDir() {
  return (std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" / "fixtures" / "render").string();
}

// The demo room with its UI canvas, plus `extraBoxes` crates stacked along the walls.
void runDemo(benchmark::State& state, int extraBoxes) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  engine::EngineOptions options;
  options.assetDir = fixtureDir();
  engine::Engine e(options);
  engine::registerRenderTypes(e.types());
  engine::registerUiTypes(e.types());
  engine::RenderSystem& render = engine::installRenderer(e, {.width = 1280, .height = 720, .vsync = false});
  engine::installUi(e);
  if (!render.hasWindow()) {
    state.SkipWithError(render.windowError().c_str());
    return;
  }
  render.setTargetFrameRate(0);
  engine::SceneReport report;
  if (!e.loadSceneNow("Demo", report)) {
    state.SkipWithError(report.text().c_str());
    return;
  }
  for (int i = 0; i < extraBoxes; ++i) {
    engine::SceneObject* box = e.createObject("Crate");
    box->transform().setPosition({-3.7f + 0.35f * static_cast<float>(i % 22), 0.15f + 0.3f * static_cast<float>(i / 44),
                                  (i / 22) % 2 ? -2.7f : 2.7f});
    box->transform().setLocalScale({0.28f, 0.28f, 0.28f});
    auto* r = box->addComponent<engine::MeshRenderer>();
    r->material.color = {0.5f + 0.02f * static_cast<float>(i % 20), 0.4f, 0.3f, 1};
  }
  e.frame(1 / 60.f);  // shaders and meshes are ready before timing starts
  for (auto _ : state) e.frame(1 / 60.f);
  const engine::RenderStats& s = render.lastFrameStats();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["drawCalls"] = s.drawCalls;
}

void BM_DemoRoomFrame(benchmark::State& state) { runDemo(state, 0); }
void BM_DemoRoomWith300Boxes(benchmark::State& state) { runDemo(state, 300); }

BENCHMARK(BM_DemoRoomFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DemoRoomWith300Boxes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
