// Start-up of the game in a real window, as a player's first run after installing it: the GL
// driver's shader cache starts empty (a fresh MESA_SHADER_CACHE_DIR) unless --warm-cache. Times
// from the process's start to the window, the scene loaded and its first frame shown, and the
// first frame of every scene it goes on to (the start-up scene opens the menu), with the main
// thread's processor time to the first two (steadier on a loaded machine), then plays on and
// reports the slowest frame that is not a scene's first (a shader compiled mid-play shows there)
// and peak and private memory. Prints one JSON line.
//
//   xvfb-run -a -s "-screen 0 1280x720x24" taskset -c 0,1 build/bench/startup_bench --scene Startup
//   xvfb-run ... build/bench/startup_bench --scene GamePlay --episode 2 --level 1
//   bench/startup_compare.sh OLD_REV   # this build and OLD_REV's side by side, menu and levels
//
// Flags: --scene NAME (default Startup), --episode N, --level N (default 1), --frames N played after
// the first (default 240: the level's opening flight), --warm-cache, --label TEXT.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/BenchClock.h"
#include "bench/BenchWindow.h"
#include "engine/core/Engine.h"
#include "engine/modules/Modules.h"
#include "engine/render/Render.h"
#include "engine/scene/SceneLoader.h"
#include "game/Game.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"

namespace {

using bench::statusMiB;
using bench::threadSeconds;
using bench::wallSeconds;

// Seconds since the process started (its start time in /proc, against the boot clock).
double sinceProcessStart() {
  static const double startedAt = [] {
    double ticks = 0;
    if (FILE* f = std::fopen("/proc/self/stat", "r")) {
      char buf[1024];
      std::size_t n = std::fread(buf, 1, sizeof buf - 1, f);
      buf[n] = 0;
      std::fclose(f);
      // Field 22 (starttime) counts fields after the command's closing parenthesis.
      if (const char* p = std::strrchr(buf, ')')) {
        int field = 2;
        for (; *p && field < 22; ++p)
          if (*p == ' ') ++field;
        ticks = std::atof(p);
      }
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
  }();
  timespec t{};
  clock_gettime(CLOCK_BOOTTIME, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9 - startedAt;
}

}  // namespace

int main(int argc, char** argv) {
  double processStart = sinceProcessStart();  // before main: loading the program and its libraries
  double start = wallSeconds() - processStart;
  std::string scene = "Startup", label = "this build";
  int episode = 0, level = 1, frames = 240;
  bool warm = false;
  for (int i = 1; i < argc; ++i) {
    bool more = i + 1 < argc;
    if (!std::strcmp(argv[i], "--warm-cache")) warm = true;
    else if (more && !std::strcmp(argv[i], "--scene")) scene = argv[++i];
    else if (more && !std::strcmp(argv[i], "--episode")) episode = std::atoi(argv[++i]);
    else if (more && !std::strcmp(argv[i], "--level")) level = std::atoi(argv[++i]);
    else if (more && !std::strcmp(argv[i], "--frames")) frames = std::max(0, std::atoi(argv[++i]));
    else if (more && !std::strcmp(argv[i], "--label")) label = argv[++i];
  }
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "no display: run under xvfb-run\n");
    return 2;
  }
  std::string cacheDir = "/tmp/prankhouse-bench-startup-shaders-" + std::to_string(getpid());
  if (!warm) {
    std::filesystem::remove_all(cacheDir);
    setenv("MESA_SHADER_CACHE_DIR", cacheDir.c_str(), 1);
  }
  std::string dataDir = "/tmp/prankhouse-bench-startup-data-" + std::to_string(getpid());
  std::filesystem::create_directories(dataDir);
  double windowOpen = 0, sceneLoaded = 0, firstFrame = 0, slowest = 0, peak = 0, privateNow = 0;
  double mainCpuLoaded = 0, mainCpuFirstFrame = 0;  // the main thread's processor time, from main()
  int slowestAt = 0;
  std::string sceneFirstFrames;  // JSON members: scene name, seconds to its first frame
  std::string warmup = "none";   // the log's line on the shader warm-up
  {
    engine::EngineOptions o;
    o.assetDir = PRANKHOUSE_SOURCE_DIR "/assets";
    o.dataDir = dataDir;
    engine::Engine e(o);
    engine::RenderSystem* render = bench::openGameWindow(e);
    if (!render) return 2;
    windowOpen = wallSeconds() - start;
    if (episode) {
      Constant::CurrEP = episode;
      PreferenceManager::setCurrentLevel(level);
    }
    engine::SceneReport report;
    if (!e.loadSceneNow(scene, report)) {
      std::fprintf(stderr, "%s\n", report.text().c_str());
      return 2;
    }
    sceneLoaded = wallSeconds() - start;
    mainCpuLoaded = threadSeconds();
    std::string shown = e.sceneName();  // a scene switch asked for in a frame takes place after it
    e.frame(1 / 60.f);
    firstFrame = wallSeconds() - start;
    mainCpuFirstFrame = threadSeconds();
    sceneFirstFrames = "\"" + shown + "\": " + std::to_string(firstFrame);
    for (int f = 1; f <= frames && !e.quitRequested(); ++f) {
      bool switched = e.sceneName() != shown;  // this frame is the new scene's first
      double t0 = wallSeconds();
      e.frame(1 / 60.f);
      double ms = (wallSeconds() - t0) * 1000;
      if (switched) {
        shown = e.sceneName();
        sceneFirstFrames += ", \"" + shown + "\": " + std::to_string(wallSeconds() - start);
      } else if (ms > slowest) {
        slowest = ms, slowestAt = f;
      }
    }
    peak = statusMiB("VmHWM");
    privateNow = statusMiB("RssAnon");
    for (const engine::LogLine& line : e.log().lines())
      if (line.text.find("shader warm-up") != std::string::npos) warmup = line.text;
  }
  std::filesystem::remove_all(cacheDir);
  std::filesystem::remove_all(dataDir);
  double load = -1;
  if (FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(f, "%lf", &load) != 1) load = -1;
    std::fclose(f);
  }
  std::printf(
      "{\"label\": \"%s\", \"scene\": \"%s\", \"episode\": %d, \"level\": %d, \"shader_cache\": \"%s\", "
      "\"process_s\": %.3f, \"window_s\": %.3f, \"scene_loaded_s\": %.3f, \"first_frame_s\": %.3f, \"scene_first_frame_s\": {%s}, "
      "\"main_cpu_loaded_s\": %.3f, \"main_cpu_first_frame_s\": %.3f, "
      "\"slowest_later_frame_ms\": %.1f, \"slowest_at_frame\": %d, \"rss_peak_mib\": %.1f, \"rss_private_mib\": %.1f, "
      "\"load1\": %.2f, \"warmup\": \"%s\"}\n",
      label.c_str(), scene.c_str(), episode, level, warm ? "warm" : "empty", processStart, windowOpen, sceneLoaded,
      firstFrame, sceneFirstFrames.c_str(), mainCpuLoaded, mainCpuFirstFrame, slowest, slowestAt, peak, privateNow, load, warmup.c_str());
  return 0;
}
