// Physics on a two-floor test house of about 300 colliders: trigger processing with 1,000 trigger
// volumes and 50 movers per step, and ray casts through it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "engine/physics/Physics.h"

namespace {

using engine::Vec3;

constexpr float kSize = 30;        // each floor is 30 m square, in 4 x 4 rooms
constexpr float kStorey = 3;
constexpr int kRooms = 4;

// The constructor builds the whole scene, so a benchmark sets up by creating one before its timed
// loop. `physics` is obtained from `engine` and must stay declared after it. movers[i] walks along
// headings[i], a horizontal unit vector, and the fixed seed repeats the same random sequence for
// each House.
struct House {
  engine::Engine engine;
  engine::PhysicsWorld& physics = engine::physics(engine);
  std::vector<engine::CharacterMover*> movers;
  std::vector<Vec3> headings;
  std::mt19937 random{7};
  int colliders = 0;  // the house's solid ones

  // Solid boxes are static and counted, trigger boxes are neither, so `colliders` leaves the
  // trigger volumes out.
  engine::BoxCollider* box(Vec3 at, Vec3 size, bool trigger = false) {
    engine::SceneObject* o = engine.createObject("Box");
    o->setStatic(!trigger);
    o->transform().setPosition(at);
    auto* c = o->addComponent<engine::BoxCollider>();
    c->setSize(size);
    c->setTrigger(trigger);
    if (!trigger) ++colliders;
    return c;
  }
  float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); }

  House(int triggers, int moverCount) {
    const float room = kSize / kRooms;
    for (int floor = 0; floor < 2; ++floor) {
      float y = floor * kStorey;
      box({kSize / 2, y - 0.1f, kSize / 2}, {kSize, 0.2f, kSize});
      // Walls between rooms, each with a doorway gap in the middle: two pieces per room side.
      for (int line = 0; line <= kRooms; ++line)
        for (int r = 0; r < kRooms; ++r)
          for (int half = 0; half < 2; ++half) {
            float from = r * room + half * (room / 2 + 0.5f), len = room / 2 - 0.5f;
            box({line * room, y + 1.5f, from + len / 2}, {0.2f, 3, len});
            box({from + len / 2, y + 1.5f, line * room}, {len, 3, 0.2f});
          }
      // Furniture: a table, a chair, a cupboard per room... roughly.
      for (int i = 0; i < 40; ++i) {
        engine::SceneObject* o = engine.createObject("Prop");
        o->setStatic(true);
        o->transform().setPosition({uniform(1, kSize - 1), y + 0.5f, uniform(1, kSize - 1)});
        if (i % 2) o->addComponent<engine::SphereCollider>()->setRadius(0.3f);
        else o->addComponent<engine::CapsuleCollider>()->setRadius(0.2f);
        // Props bypass box(), so they are counted here. A floor has 1 slab, 80 wall pieces and 40
        // props, which makes 242 for the house.
        ++colliders;
      }
    }
    // Triggers alternate between the floors: centres at y 1 or 4 with height 2 span 0 to 2 or 3 to
    // 5.
    for (int i = 0; i < triggers; ++i)
      box({uniform(0, kSize), (i % 2) * kStorey + 1, uniform(0, kSize)}, {1.5f, 2, 1.5f}, true);
    for (int i = 0; i < moverCount; ++i) {
      engine::SceneObject* o = engine.createObject("Walker");
      // Slab tops lie at y 0 and 3, so a walker's object starts 5 cm above its floor.
      o->transform().setPosition({uniform(1, kSize - 1), (i % 2) * kStorey + 0.05f, uniform(1, kSize - 1)});
      auto* m = o->addComponent<engine::CharacterMover>();
      m->radius = 0.3f;
      m->height = 1.2f;
      m->center = {0, 0.6f, 0};
      movers.push_back(m);
      float a = uniform(0, 6.283f);
      headings.push_back({std::cos(a), 0, std::sin(a)});
      engine.frame(0);  // let it start
    }
    // BM_10000RayCasts queries the world without stepping it first, so the positions set above are
    // synced here.
    physics.syncTransforms();
  }

  // Every walker goes a step at 3 m/s, turning when blocked.
  void walk() {
    for (std::size_t i = 0; i < movers.size(); ++i) {
      unsigned flags = movers[i]->move(headings[i] * (3 * engine::Time::fixedDeltaTime) + Vec3(0, -0.1f, 0));
      // A quarter turn, (x, z) to (-z, x), keeps the heading's length: (1, 0) becomes (0, 1). It
      // takes effect on the next step.
      if (flags & engine::CollisionSides) headings[i] = {-headings[i].z, 0, headings[i].x};
    }
  }
};

void BM_PhysicsStepWith1000TriggersAnd50Movers(benchmark::State& state) {
  House house(1000, 50);
  for (auto _ : state) {
    house.walk();
    house.physics.physicsStep(engine::Time::fixedDeltaTime);
  }
  state.counters["houseColliders"] = house.colliders;
}
BENCHMARK(BM_PhysicsStepWith1000TriggersAnd50Movers)->Unit(benchmark::kMicrosecond);

// The same step without the walkers' own moves: syncing and the trigger pairs alone.
void BM_TriggerPairsWith1000TriggersAnd50Movers(benchmark::State& state) {
  House house(1000, 50);
  int tick = 0;
  for (auto _ : state) {
    ++tick;
    for (std::size_t i = 0; i < house.movers.size(); ++i) {
      engine::Transform& t = house.movers[i]->transform();
      // Positions are set directly, so walls do not stop the movers. In 100 ticks 50 go forward
      // and 50 back, which keeps each mover within about 3 m of its start however long the run is.
      t.setPosition(t.position() + house.headings[i] * (tick % 100 < 50 ? 0.06f : -0.06f));
    }
    house.physics.physicsStep(engine::Time::fixedDeltaTime);
  }
}
BENCHMARK(BM_TriggerPairsWith1000TriggersAnd50Movers)->Unit(benchmark::kMicrosecond);

void BM_10000RayCasts(benchmark::State& state) {
  House house(1000, 50);
  std::vector<std::pair<Vec3, Vec3>> rays;
  for (int i = 0; i < 10000; ++i) {
    float a = house.uniform(0, 6.283f);
    rays.push_back({{house.uniform(1, kSize - 1), house.uniform(0.2f, 5.5f), house.uniform(1, kSize - 1)},
                    {std::cos(a), house.uniform(-0.3f, 0.3f), std::sin(a)}});
  }
  int hits = 0;
  for (auto _ : state)
    for (const auto& [origin, direction] : rays) hits += house.physics.raycast(origin, direction, 20).has_value();
  // Using the total keeps the compiler from dropping the casts.
  benchmark::DoNotOptimize(hits);
  // One iteration casts the whole batch, so the reported time is for 10,000 rays, while this gives
  // a rate per ray.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rays.size()));
}
BENCHMARK(BM_10000RayCasts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
