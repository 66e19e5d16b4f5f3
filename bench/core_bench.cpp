// Scene loading and the per-frame cost of many components.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/scene/SceneLoader.h"

namespace {

// Measures two costs with Spinner as a cheap workload: loading a large generated scene, and
// running a frame over 10,000 components. The load benchmark writes its scene file once, then
// reads it into a fresh engine on each pass. The type has to be registered as "Spinner" first,
// because the file names it so.
class Spinner : public engine::Component {
 public:
  float speed = 90;
  float angle = 0;
  void update() override { angle += speed * time().deltaTime; }
  static void describe(engine::TypeBuilder<Spinner>& t) { t.field("speed", &Spinner::speed); }
};

// A scene of `count` objects in rooms of 50, each with a spinner and a reference to its room.
std::string writeScene(int count) {
  auto dir = std::filesystem::temp_directory_path() / "prankhouse-bench";
  std::filesystem::create_directories(dir / "scenes");
  std::ofstream out(dir / "scenes" / "Big.json");
  out << "{\"objects\":[";
  // Each room counts as one object beside its 49 children: 5000 gives 100 rooms of 50. A remainder
  // is dropped, so 120 would give 100 objects.
  int rooms = count / 50;
  for (int r = 0; r < rooms; ++r) {
    out << (r ? "," : "") << "{\"name\":\"Room" << r << "\",\"position\":[" << r << ",0,0],\"children\":[";
    for (int i = 0; i < 49; ++i)
      out << (i ? "," : "") << "{\"name\":\"Thing" << i << "\",\"tag\":\"Prop\",\"position\":[0," << i
          << ",0],\"components\":[{\"type\":\"Spinner\",\"speed\":" << i << "}]}";
    out << "]}";
  }
  out << "]}";
  // Returns the asset root, not the scenes folder inside it. The stream closes on return, so the
  // file is complete before it is loaded.
  return dir.string();
}

void BM_LoadScene5000(benchmark::State& state) {
  std::string dir = writeScene(5000);
  for (auto _ : state) {
    // Building the engine and tearing it down are inside the timed loop along with the load.
    engine::EngineOptions o;
    o.assetDir = dir;
    engine::Engine e(o);
    e.types().add<Spinner>("Spinner");
    engine::SceneReport report;
    if (!e.loadSceneNow("Big", report)) state.SkipWithError(report.text().c_str());
    benchmark::DoNotOptimize(e.objects().size());
  }
}
BENCHMARK(BM_LoadScene5000)->Unit(benchmark::kMillisecond);

void BM_FrameOf10000Components(benchmark::State& state) {
  engine::Engine e;
  e.types().add<Spinner>("Spinner");
  for (int i = 0; i < 10000; ++i) e.createObject("S")->addComponent<Spinner>();
  // One untimed frame keeps first-frame work out of the figures.
  e.frame(1 / 60.f);
  for (auto _ : state) e.frame(1 / 60.f);
}
BENCHMARK(BM_FrameOf10000Components)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
