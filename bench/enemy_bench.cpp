// One headless frame of a small level with two adults walking looping patrols (nav agents,
// waypoint volumes, animators, the animation driver). Aim: under 0.3 ms on one core.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/anim/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/enemy/WayPointMovement.h"
#include "tests/game/game_test_support.h"

namespace {

// Loads the TwoPatrols scene into a test fixture's engine, gives Mom and Dad a route of three way
// points each, and times frames once both are walking. Types are registered and the systems
// installed before the scene loads, and the routes are built after it, since their way points are
// objects in that scene. The path is worked out from this source file's own place, two levels up.
const std::string kFixtures =
    (std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/fixtures/game/enemy").string();

// Keeps the order of the names given. Each must be an object in the loaded scene, because the
// result of find is used without a test.
std::vector<engine::Ref<WayPoint>> route(engine::Engine& e, std::initializer_list<const char*> names) {
  std::vector<engine::Ref<WayPoint>> out;
  for (const char* name : names) out.emplace_back(e.find(name)->getComponent<WayPoint>());
  return out;
}

void BM_FrameWithTwoPatrols(benchmark::State& state) {
  gametest::GameFixture f("enemy-bench", kFixtures);
  engine::Engine& e = f.e;
  engine::registerPhysicsTypes(e.types());
  engine::registerNavTypes(e.types());
  engine::registerAnimationTypes(e.types());
  engine::registerAudioTypes(e.types());
  engine::installPhysics(e);
  engine::installNavigation(e);
  engine::navigation(e)->setCacheDirectory("");
  engine::installTweens(e);
  engine::SceneReport report;
  if (!e.loadSceneNow("TwoPatrols", report)) {
    state.SkipWithError(report.text().c_str());
    // SkipWithError does not leave the function, so without this return the lookups below would
    // run on a scene that failed to load.
    return;
  }
  e.find("Mom")->getComponent<WayPointMovement>()->Init(route(e, {"W0", "W1", "W2"}), 0, true, false);
  e.find("Dad")->getComponent<WayPointMovement>()->Init(route(e, {"D0", "D1", "D2"}), 0, true, false);
  // 120 steps of 1/60 make 2 seconds of play before timing starts.
  for (int i = 0; i < 120; ++i) e.frame(1.0f / 60);  // mesh built, both on their way
  for (auto _ : state) e.frame(1.0f / 60);
}
BENCHMARK(BM_FrameWithTwoPatrols)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
