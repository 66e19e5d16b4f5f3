// Per-frame cost of tweens and animators: 1,000 running tweens; 100 box-people animators walking
// (six bones posed, a footstep event per cycle); and starting a tween among 1,000 running ones.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

namespace {

// Each benchmark builds its own engine with only the parts it measures, fills it outside the timed
// loop and then times either whole frames or single calls that start a tween. The tweens loop
// without end and the animators keep walking, so the load does not run out however many iterations
// are made.
constexpr float kFrame = 1.0f / 60.0f;

// 1,000 objects, each with an endless tween; a third each moving, turning and scaling.
void startTweens(engine::Engine& e, int count) {
  engine::Tweens& tw = engine::tweens(e);
  for (int i = 0; i < count; ++i) {
    engine::SceneObject* o = e.createObject("Tweened");
    float f = static_cast<float>(i);
    switch (i % 3) {
      // Durations run from 1 second at i = 0 to 1.999 at i = 999, so these tweens do not all turn
      // back in the same frame.
      case 0: tw.move(*o, {f, 1, 0}, 1 + f * 0.001f).loops(-1, engine::LoopMode::Yoyo); break;
      case 1: tw.rotate(*o, engine::Vec3{0, 10000, 0}, 10).ease(engine::Ease::Linear).loops(-1); break;
      default: tw.scale(*o, {2, 2, 2}, 0.5f).ease(engine::Ease::InOutSine).loops(-1, engine::LoopMode::Yoyo); break;
    }
  }
}

void BM_Frame1000Tweens(benchmark::State& state) {
  engine::Engine e;
  engine::installTweens(e);
  startTweens(e, 1000);
  for (auto _ : state) e.frame(kFrame);
  // Counts tweens rather than frames, so the reported rate is tween updates per second.
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Frame1000Tweens)->Unit(benchmark::kMicrosecond);

void BM_StartTweenAmong1000(benchmark::State& state) {
  engine::Engine e;
  engine::installTweens(e);
  startTweens(e, 1000);
  engine::SceneObject* o = e.createObject("Door");
  float angle = 0;
  // No frame runs in this loop, so only the starting call is timed. The angle grows by 1 so that
  // each call asks for a new target.
  for (auto _ : state) benchmark::DoNotOptimize(engine::tweens(e).rotate(*o, engine::Vec3{0, angle += 1, 0}, 1));
}
BENCHMARK(BM_StartTweenAmong1000)->Unit(benchmark::kNanosecond);

class Footsteps : public engine::Component {
 public:
  int steps = 0;
  void Step() { ++steps; }
  // The name has to match the one in the Walk state's events, which refer to the method by this
  // string.
  static void describe(engine::TypeBuilder<Footsteps>& t) { t.op("Step", &Footsteps::Step); }
};

std::shared_ptr<const engine::AnimatorController> walkingController() {
  using Mode = engine::AnimatorCondition::Mode;
  auto c = std::make_shared<engine::AnimatorController>();
  // Conditions refer to parameters by position: 0 is State and 1 is Hit. Reordering this list
  // changes what they test.
  c->parameters = {{"State", engine::ParameterType::Int, 0}, {"Hit", engine::ParameterType::Trigger, 0}};
  c->states.resize(2);
  c->states[0].name = "Idle";
  c->states[0].pose = engine::findPose("idle");
  c->states[0].duration = 2;
  c->states[1].name = "Walk";
  c->states[1].pose = engine::findPose("walk");
  c->states[1].events = {{0.25f, "Step"}, {0.75f, "Step"}};
  c->anyState.resize(2);
  c->anyState[0].to = 1;
  // Reads as parameter 0 (State) equal to 1, which leads to state 1, Walk.
  c->anyState[0].conditions = {{0, Mode::Equals, 1}};
  c->anyState[1].to = 0;
  // Leads back to Idle on Hit. The benchmark does not set that trigger, so the animators are not
  // sent back.
  c->anyState[1].conditions = {{1, Mode::Trigger, 0}};
  return c;
}

void BM_Frame100Animators(benchmark::State& state) {
  engine::Engine e;
  engine::registerAnimationTypes(e.types());
  e.types().add<Footsteps>("Footsteps");
  engine::AnimatorControllerRef controller{walkingController()};
  for (int i = 0; i < 100; ++i) {
    engine::SceneObject* adult = e.createObject("Adult");
    engine::SceneObject* model = e.createObject("Model", adult);
    // The bones take the engine's own names and sit under Model, while the Animator is on the
    // parent, Adult.
    for (int b = 0; b < engine::kBoneCount; ++b) e.createObject(engine::boneName(static_cast<engine::Bone>(b)), model);
    adult->addComponent<Footsteps>();
    auto* anim = adult->addComponent<engine::Animator>();
    anim->setController(controller);
    // Meets the first any-state condition. No frame is run beforehand, so the change to Walk falls
    // within the timed frames.
    anim->setInteger("State", 1);
  }
  for (auto _ : state) e.frame(kFrame);
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_Frame100Animators)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
