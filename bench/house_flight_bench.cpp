// Frames of the whole game in a real window while a camera flies a fixed path through a house: it
// stands at eye height in every room, the yard and the porch and turns once around in each. The
// level is played as a player has it: its opening camera flight is run through first (not drawn),
// then the flying camera takes the child's place while the adults patrol, the views inset over
// it (the picture in picture, the map) draw what they follow and the HUD is drawn over all.
// `--bare` measures the 3D view alone: every other camera and the HUD are switched off.
// Episode 1's house has its stops listed below; any other
// episode's house is visited at its level's patrol points (up to 14, spread out), since those lie
// in the rooms its adults walk through. Prints one JSON line: wall time and processor time (every thread
// of the process, the GL driver's too) per frame, median and the slowest 5 %.
//
//   xvfb-run -a -s "-screen 0 1280x720x24" taskset -c 0,1 build/bench/house_flight_bench
//   bench/render_compare.sh OLD_REV   # this build and OLD_REV's side by side, on 2 cores and 1
//
// Flags: --frames-per-room N (default 36), --episode N (default 1), --level N (default 7, or 1 in
// other episodes), --label TEXT, --screenshots DIR (a PNG of each stop's first view, room01.png...),
// --bare (no flag value).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchClock.h"
#include "bench/BenchWindow.h"
#include "engine/core/Engine.h"
#include "engine/modules/Modules.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/scene/SceneLoader.h"
#include "game/Game.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"
#include "game/enemy/WayPoint.h"

namespace {

using bench::processSeconds;
using bench::statusMiB;
using bench::wallSeconds;

struct Station {
  float x, y, z;  // eye position
};

// Episode 1's house: ground floor, upper floor, outside.
const Station kEpisode1Stations[] = {
    {-6.5f, 1.5f, 3.5f}, {-6.5f, 1.5f, 10.5f}, {0, 1.5f, 3}, {0, 1.5f, 11}, {6.5f, 1.5f, 4}, {6.5f, 1.5f, 11},
    {-6.5f, 4.7f, 3.5f}, {-6.5f, 4.7f, 9}, {-6.5f, 4.7f, 12.5f}, {6.5f, 4.7f, 4}, {6.5f, 4.7f, 11}, {0, 4.7f, 7},
    {0, 1.6f, -3}, {-12, 1.6f, -10},
};

// The value below which `share` of the samples lie.
double quantile(std::vector<double> v, double share) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  auto i = static_cast<std::size_t>(share * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

// Eye-height stops at up to `count` of the active patrol points, each the farthest from those
// already taken (the first is the first point), so that they spread over the whole house.
std::vector<Station> patrolStations(engine::Engine& e, std::size_t count) {
  std::vector<engine::Vec3> points;
  for (WayPoint* w : e.findObjectsOfType<WayPoint>()) points.push_back(w->transform().position());
  std::vector<Station> out;
  std::vector<float> nearest(points.size(), 1e30f);
  for (std::size_t pick = 0; !points.empty() && out.size() < count;) {
    const engine::Vec3& p = points[pick];
    out.push_back({p.x, p.y + 1.5f, p.z});
    for (std::size_t i = 0; i < points.size(); ++i) nearest[i] = std::min(nearest[i], (points[i] - p).sqrLength());
    pick = static_cast<std::size_t>(std::max_element(nearest.begin(), nearest.end()) - nearest.begin());
    if (nearest[pick] < 1.0f) break;  // every point is within a metre of a stop
  }
  return out;
}

// Runs the level's opening (its camera flight and briefing) through without drawing it, so that
// the level stands as a player first has it: the child's view, the inset views and the HUD.
void playOpening(engine::Engine& e, engine::RenderSystem& render) {
  render.setDrawing(false);
  for (int i = 0; i < 60 * 40; ++i) {  // the opening lasts under 30 s
    engine::SceneObject* panel = e.find("Canvas/HUD/AssistantLayer/Panel");
    if (!panel || !panel->activeInHierarchy()) break;
    e.frame(1 / 60.f);
  }
  for (int i = 0; i < 60; ++i) e.frame(1 / 60.f);  // the inset views come in
  render.setDrawing(true);
}

}  // namespace

int main(int argc, char** argv) {
  int framesPerRoom = 36, episode = 1, level = 0;
  std::string label = "this build", shots;
  bool bare = false;
  for (int i = 1; i < argc; ++i)
    if (!std::strcmp(argv[i], "--bare")) bare = true;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--bare")) --i;  // takes no value
    else if (!std::strcmp(argv[i], "--frames-per-room")) framesPerRoom = std::max(1, std::atoi(argv[i + 1]));
    else if (!std::strcmp(argv[i], "--episode")) episode = std::atoi(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--level")) level = std::atoi(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--label")) label = argv[i + 1];
    else if (!std::strcmp(argv[i], "--screenshots")) shots = argv[i + 1];
  }
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "no display: run under xvfb-run\n");
    return 2;
  }
  double start = wallSeconds();
  engine::EngineOptions o;
  o.assetDir = PRANKHOUSE_SOURCE_DIR "/assets";
  o.dataDir = "/tmp/prankhouse-bench-flight-data";
  std::filesystem::create_directories(o.dataDir);
  engine::Engine e(o);
  engine::RenderSystem* render = bench::openGameWindow(e);
  if (!render) return 2;
  if (level <= 0) level = episode == 1 ? 7 : 1;
  Constant::CurrEP = episode;
  PreferenceManager::setCurrentLevel(level);
  engine::SceneReport report;
  double windowOpen = wallSeconds() - start;
  if (!e.loadSceneNow("GamePlay", report)) {
    std::fprintf(stderr, "%s\n", report.text().c_str());
    return 2;
  }
  double sceneLoaded = wallSeconds() - start;
  e.frame(1 / 60.f);  // the level is spawned
  double firstFrame = wallSeconds() - start;
  if (!bare) playOpening(e, *render);
  // The flying camera replaces the child's (in --bare, every other view the level shows too).
  std::vector<engine::Camera*> insets;
  for (engine::Camera* cam : e.findObjectsOfType<engine::Camera>()) {
    bool main = cam->gameObject().tag() == "MainCamera";
    if (main) cam->gameObject().setTag("Untagged");
    if (main || bare) cam->setEnabled(false);
    else if (cam->isActiveAndEnabled()) insets.push_back(cam);
  }
  engine::SceneObject* eye = e.createObject("FlightCamera");
  eye->setTag("MainCamera");
  eye->addComponent<engine::Camera>();
  if (!shots.empty() || bare)  // the rooms themselves, without the HUD over them
    if (engine::SceneObject* canvas = e.find("Canvas")) canvas->setActive(false);
  for (int i = 0; i < 10; ++i) e.frame(1 / 60.f);  // warm: every program and mesh in use is ready

  std::vector<Station> stations(std::begin(kEpisode1Stations), std::end(kEpisode1Stations));
  if (episode != 1) stations = patrolStations(e, stations.size());
  if (stations.empty()) {
    std::fprintf(stderr, "episode %d level %d has no patrol points to stand at\n", episode, level);
    return 2;
  }
  std::vector<double> wall, cpu;
  double drawCalls = 0, culled = 0, occluded = 0;  // per frame, summed over the flight
  // Meshes left out behind walls, where the build counts them (older ones draw them all).
  auto occludedOf = [](const auto& s) {
    if constexpr (requires { s.occluded; }) return s.occluded;
    else return 0;
  };
  int room = 0;
  for (const Station& s : stations) {
    ++room;
    for (int f = 0; f < framesPerRoom; ++f) {
      float yaw = 360.f * static_cast<float>(f) / static_cast<float>(framesPerRoom);
      eye->transform().setPosition({s.x, s.y, s.z});
      eye->transform().setRotation(engine::Quat::euler(8, yaw, 0));
      double w0 = wallSeconds(), c0 = processSeconds();
      e.frame(1 / 60.f);
      wall.push_back((wallSeconds() - w0) * 1000);
      cpu.push_back((processSeconds() - c0) * 1000);
      const engine::RenderStats& stats = render->lastFrameStats();
      drawCalls += stats.drawCalls;
      culled += stats.culled;
      occluded += occludedOf(stats);
      if (f == 0 && !shots.empty()) {
        char name[32];
        std::snprintf(name, sizeof name, "/room%02d.png", room);
        render->saveScreenshot(shots + name);
      }
    }
  }
  if (!shots.empty())  // the adults face to face, as the child meets them
    for (const char* who : {"Mom", "Dad"})
      if (engine::SceneObject* adult = e.find(who)) {
        engine::Vec3 at = adult->transform().position(), ahead = adult->transform().forward();
        for (int i = 0; i < 2; ++i) {  // their patrol moves them on: aim at where they are
          at = adult->transform().position();
          eye->transform().setPosition(at + ahead * 1.4f + engine::Vec3{0, 1.45f, 0});
          eye->transform().setRotation(engine::Quat::lookRotation(at + engine::Vec3{0, 1.2f, 0} -
                                                                  eye->transform().position()));
          e.frame(1 / 60.f);
        }
        render->saveScreenshot(shots + "/" + who + ".png");
      }
  double load[3] = {};
  if (FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(f, "%lf %lf %lf", &load[0], &load[1], &load[2]) != 3) load[0] = -1;
    std::fclose(f);
  }
  std::string insetNames;
  for (engine::Camera* cam : insets) insetNames += (insetNames.empty() ? "\"" : ", \"") + cam->gameObject().name() + "\"";
  std::printf(
      "{\"label\": \"%s\", \"view\": \"%s\", \"insets\": [%s], \"episode\": %d, \"level\": %d, \"frames\": %zu, \"wall_ms_median\": %.2f, \"wall_ms_slowest5\": %.2f, "
      "\"fps_median\": %.1f, \"cpu_ms_median\": %.2f, \"cpu_ms_slowest5\": %.2f, \"window_s\": %.3f, \"scene_loaded_s\": %.3f, \"first_frame_s\": %.3f, "
      "\"draw_calls\": %d, \"rss_peak_mib\": %.1f, \"rss_private_mib\": %.1f, \"load1\": %.2f, "
      "\"mean_draw_calls\": %.1f, \"mean_culled\": %.1f, \"mean_occluded\": %.1f}\n",
      label.c_str(), bare ? "bare" : "played", insetNames.c_str(), episode, level, wall.size(), quantile(wall, 0.5), quantile(wall, 0.95), 1000 / quantile(wall, 0.5),
      quantile(cpu, 0.5), quantile(cpu, 0.95), windowOpen, sceneLoaded, firstFrame, render->lastFrameStats().drawCalls, statusMiB("VmHWM"),
      statusMiB("RssAnon"), load[0], drawCalls / wall.size(), culled / wall.size(), occluded / wall.size());
  return 0;
}
