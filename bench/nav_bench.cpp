// Nav mesh build, cached load, path queries and a crowd of agents, on a two-floor house of about
// 300 boxes: two 20 x 16 m floors of 4 x 4 rooms with doorways, furniture, and a staircase. Then the
// shipped house: the first play of a level (scene, level, nav mesh) with the mesh the game ships
// under assets/nav/, and with that folder hidden, building the mesh at play.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/core/Engine.h"
#include "engine/modules/Modules.h"
#include "engine/nav/Navigation.h"
#include "engine/scene/SceneLoader.h"
#include "game/Game.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"

using namespace engine;

namespace {

constexpr float kStorey = 3.0f;

void addFloor(NavGeometry& g, float y, bool stairwell) {
  if (!stairwell) {
    g.addBox({0, y - 0.1f, 0}, {20, 0.2f, 16});
  } else {  // open above the staircase in the room x 5..10, z -8..-6.4
    g.addBox({0, y - 0.1f, 0.8f}, {20, 0.2f, 14.4f});
    g.addBox({-2.5f, y - 0.1f, -7.2f}, {15, 0.2f, 1.6f});
    g.addBox({9.75f, y - 0.1f, -7.2f}, {0.5f, 0.2f, 1.6f});
  }
  const float h = kStorey - 0.2f, wy = y + h / 2;
  // Outer walls.
  g.addBox({0, wy, -8}, {20, h, 0.2f});
  g.addBox({0, wy, 8}, {20, h, 0.2f});
  g.addBox({-10, wy, 0}, {0.2f, h, 16});
  g.addBox({10, wy, 0}, {0.2f, h, 16});
  // Inner walls on the room grid, each length with a 1 m doorway in its middle.
  for (float x : {-5.0f, 0.0f, 5.0f})
    for (float z0 = -8; z0 < 8; z0 += 4) {
      g.addBox({x, wy, z0 + 0.75f}, {0.2f, h, 1.5f});
      g.addBox({x, wy, z0 + 3.25f}, {0.2f, h, 1.5f});
    }
  for (float z : {-4.0f, 0.0f, 4.0f})
    for (float x0 = -10; x0 < 10; x0 += 5) {
      g.addBox({x0 + 1.0f, wy, z}, {2.0f, h, 0.2f});
      g.addBox({x0 + 4.0f, wy, z}, {2.0f, h, 0.2f});
    }
  // Furniture: a table, a bed or sofa, a cupboard, a chair, a crate and a shelf per room, clear of
  // doorways.
  for (int rx = 0; rx < 4; ++rx)
    for (int rz = 0; rz < 4; ++rz) {
      float cx = -7.5f + 5 * rx, cz = -6 + 4 * rz;
      if (rx == 3 && rz == 0) continue;  // the stair room
      g.addBox({cx, y + 0.4f, cz}, {1.2f, 0.8f, 0.8f});
      g.addBox({cx - 1.4f, y + 0.25f, cz + 1.2f}, {1.8f, 0.5f, 0.9f});
      g.addBox({cx + 1.8f, y + 1.0f, cz - 1.3f}, {0.8f, 2.0f, 0.5f});
      g.addBox({cx + 0.9f, y + 0.23f, cz - 1.4f}, {0.45f, 0.45f, 0.45f});
      g.addBox({cx - 1.9f, y + 0.3f, cz - 1.2f}, {0.6f, 0.6f, 0.6f});
      g.addBox({cx + 1.6f, y + 0.9f, cz + 1.85f}, {1.0f, 1.8f, 0.25f});
    }
}

NavGeometry house() {
  NavGeometry g;
  addFloor(g, 0, false);
  addFloor(g, kStorey, true);
  // Twelve steps up along +x, entered from the stair room's floor, leaving sideways onto the
  // upper floor beside the top steps.
  for (int i = 0; i < 12; ++i) {
    float top = (i + 1) * kStorey / 12;
    g.addBox({5.9f + 0.3f * i + 0.15f, top / 2, -7.15f}, {0.3f, top, 1.5f});
  }
  return g;
}

const NavGeometry& houseGeometry() {
  static NavGeometry g = house();
  return g;
}

std::vector<Vec3> meshPoints(const NavMesh& mesh, int count, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> x(-9.5f, 9.5f), z(-7.5f, 7.5f);
  std::vector<Vec3> out;
  while (static_cast<int>(out.size()) < count)
    if (auto p = mesh.samplePosition({x(rng), (rng() % 2) * kStorey + 0.2f, z(rng)}, 1.0f)) out.push_back(*p);
  return out;
}

void BM_NavMeshBuild(benchmark::State& state) {
  for (auto _ : state) {
    NavMesh mesh;
    if (!mesh.build(houseGeometry(), NavSettings{})) state.SkipWithError(mesh.message().c_str());
  }
  state.counters["boxes"] = static_cast<double>(houseGeometry().indices.size() / 36);
}
BENCHMARK(BM_NavMeshBuild)->Unit(benchmark::kMillisecond);

void BM_NavMeshCachedLoad(benchmark::State& state) {
  auto dir = (std::filesystem::temp_directory_path() / "prankhouse-nav-bench").string();
  std::filesystem::remove_all(dir);
  NavMesh first;
  first.build(houseGeometry(), NavSettings{}, dir);
  for (auto _ : state) {
    NavMesh mesh;
    mesh.build(houseGeometry(), NavSettings{}, dir);
    if (mesh.origin() != NavMesh::Origin::Cache) state.SkipWithError("the mesh was built, not loaded");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_NavMeshCachedLoad)->Unit(benchmark::kMillisecond);

// Paths between random points of both floors: many cross rooms, a good share climb the stairs.
void BM_PathQuery(benchmark::State& state) {
  NavMesh mesh;
  mesh.build(houseGeometry(), NavSettings{});
  std::vector<Vec3> from = meshPoints(mesh, 1000, 1), to = meshPoints(mesh, 1000, 2);
  std::size_t i = 0, complete = 0, queries = 0;
  for (auto _ : state) {
    NavPath p = mesh.calculatePath(from[i], to[i]);
    complete += p.status == NavPath::Status::Complete;
    ++queries;
    benchmark::DoNotOptimize(p);
    i = (i + 1) % from.size();
  }
  state.counters["complete"] = static_cast<double>(complete) / static_cast<double>(queries);
}
BENCHMARK(BM_PathQuery)->Unit(benchmark::kMicrosecond);

// One engine frame with 100 agents walking to random points, each picking a new one on arrival.
class Wanderer : public Component {
 public:
  std::vector<Vec3>* targets = nullptr;
  std::size_t next = 0;
  void update() override {
    auto* agent = getComponent<NavMeshAgent>();
    if (!agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance + 0.05f) {
      agent->setDestination((*targets)[next]);
      next = (next + 37) % targets->size();
    }
  }
  static void describe(TypeBuilder<Wanderer>&) {}
};

void BM_Agents100(benchmark::State& state) {
  Engine e;
  e.types().add<Wanderer>("Wanderer");
  registerNavTypes(e.types());
  installNavigation(e);
  NavigationSystem& nav = *navigation(e);
  nav.setCacheDirectory({});
  nav.setGeometrySource([](Engine&) { return houseGeometry(); });
  std::vector<Vec3> starts = meshPoints(nav.navMesh(), 100, 3), targets = meshPoints(nav.navMesh(), 1000, 4);
  for (int i = 0; i < 100; ++i) {
    SceneObject* o = e.createObject("Agent" + std::to_string(i));
    o->transform().setPosition(starts[static_cast<std::size_t>(i)]);
    auto* a = o->addComponent<NavMeshAgent>();
    a->stoppingDistance = 0.3f;
    auto* w = o->addComponent<Wanderer>();
    w->targets = &targets;
    w->next = static_cast<std::size_t>(i) * 10;
  }
  for (int i = 0; i < 120; ++i) e.frame(1.0f / 60.0f);  // everyone under way
  for (auto _ : state) e.frame(1.0f / 60.0f);
}
BENCHMARK(BM_Agents100)->Unit(benchmark::kMicrosecond);

}  // namespace

// An asset folder that is the game's without its shipped nav meshes.
std::string assetsWithoutShippedMeshes() {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "prankhouse-nav-bench-assets";
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const auto& entry : fs::directory_iterator(PRANKHOUSE_SOURCE_DIR "/assets"))
    if (entry.path().filename() != "nav") fs::create_directory_symlink(entry.path(), dir / entry.path().filename());
  return dir.string();
}

// Level 1's first play: the scene loads, the level is copied in and the nav mesh is ready.
void BM_HouseFirstPlay(benchmark::State& state) {
  const bool shipped = state.range(0) == 1;
  const std::string assets = shipped ? PRANKHOUSE_SOURCE_DIR "/assets" : assetsWithoutShippedMeshes();
  const auto cache = std::filesystem::temp_directory_path() / "prankhouse-nav-bench-user-cache";
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(cache);  // a first play: nothing cached yet
    EngineOptions o;
    o.assetDir = assets;
    o.dataDir = (std::filesystem::temp_directory_path() / "prankhouse-nav-bench-data").string();
    auto e = std::make_unique<Engine>(o);
    registerEngineTypes(e->types());
    game::registerTypes(e->types());
    game::resetStatics();
    installEngineSystems(*e, ModuleOptions{});
    navigation(*e)->setCacheDirectory(cache.string());
    Constant::CurrEP = 1;
    PreferenceManager::setCurrentLevel(1);
    state.ResumeTiming();
    SceneReport report;
    if (!e->loadSceneNow("GamePlay", report)) {
      state.SkipWithError(report.text().c_str());
      return;
    }
    e->frame(1 / 60.f);
    NavMesh& mesh = navigation(*e)->navMesh();
    if (mesh.origin() != (shipped ? NavMesh::Origin::Shipped : NavMesh::Origin::Built)) {
      state.SkipWithError(shipped ? "the shipped mesh did not match: run tools/house/make_navmesh.py"
                                  : "the mesh was not built");
      return;
    }
    state.PauseTiming();
    e.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HouseFirstPlay)->ArgName("shipped")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
