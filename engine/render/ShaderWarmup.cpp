#include "engine/render/ShaderWarmup.h"

#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "engine/core/Engine.h"
#include "engine/core/FreedMemory.h"

namespace engine {

namespace {
using Clock = std::chrono::steady_clock;
// The game waits no longer than this for a warm-up that is stuck.
constexpr auto kLongestWait = std::chrono::seconds(3);
// The driver writes its cache on a thread of its own, a moment after the compile.
constexpr auto kCacheWrite = std::chrono::milliseconds(15);
// Contexts warming at once: the driver compiles each program on one thread, and a machine has
// two cores at least.
constexpr int kWorkers = 2;
constexpr int kWorkerNice = 10;
}  // namespace

struct ShaderWarmup::State {
  Engine* engine = nullptr;
  mutable std::mutex mutex;
  std::condition_variable changed;
  Clock::time_point started = Clock::now();
  Clock::time_point warmedAt[static_cast<std::size_t>(WarmStage::Count)]{};
  bool warmed[static_cast<std::size_t>(WarmStage::Count)]{};
  int nextStage = 0;    // the next stage a worker takes up
  int working = 0;      // workers still running
  bool finished = false;
  std::string failure;
  double seconds = 0;

  // A worker is done (`why`: what went wrong); the warm-up ends with the last one.
  void workerDone(const std::string& why) {
    std::lock_guard lock(mutex);
    if (failure.empty()) failure = why;
    if (--working > 0) return;
    finished = true;
    seconds = std::chrono::duration<double>(Clock::now() - started).count();
    changed.notify_all();
  }
  // The stages the workers draw, in order, each taken up by the first worker free.
  bool take(WarmStage& stage) {
    std::lock_guard lock(mutex);
    if (nextStage >= static_cast<int>(WarmStage::Count)) return false;
    stage = static_cast<WarmStage>(nextStage++);
    return true;
  }
  void warm(WarmStage stage) {
    std::lock_guard lock(mutex);
    auto i = static_cast<std::size_t>(stage);
    warmed[i] = true;
    warmedAt[i] = Clock::now();
    changed.notify_all();
  }
  void run(SDL_Window* window);
};

std::unique_ptr<ShaderWarmup> ShaderWarmup::start(Engine& engine, bool gles, std::string& why) {
  const char* setting = std::getenv("PRANKHOUSE_SHADER_WARMUP");
  if (setting && !std::strcmp(setting, "0")) {
    why = "PRANKHOUSE_SHADER_WARMUP=0";
    return nullptr;
  }
  if (gles) {
    why = "the context is GLES";
    return nullptr;
  }
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!renderer || !std::strstr(renderer, "llvmpipe")) {
    why = std::string("the driver (") + (renderer ? renderer : "unknown") + ") is not software GL";
    return nullptr;
  }
  // Each worker's hidden window takes the attributes the game's context was made with, so the
  // frame it draws into has the same format as the game's.
  std::unique_ptr<ShaderWarmup> w(new ShaderWarmup);
  w->state_ = std::make_shared<State>();
  w->state_->engine = &engine;
  for (int i = 0; i < kWorkers; ++i) {
    SDL_Window* window = SDL_CreateWindow("prankhouse shader warm-up", 0, 0, 64, 36, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) {
      if (!w->windows_.empty()) break;  // fewer workers
      why = std::string("no hidden window: ") + SDL_GetError();
      return nullptr;
    }
    w->windows_.push_back(window);
  }
  w->state_->working = static_cast<int>(w->windows_.size());
  for (SDL_Window* window : w->windows_) w->threads_.emplace_back([state = w->state_, window] { state->run(window); });
  return w;
}

void ShaderWarmup::State::run(SDL_Window* window) {
  // Below the game's own threads: the start-up scene and the menu draw at once, and the workers
  // take the time the game leaves (all of it while it waits for them).
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNice);
  // The context is made on the thread that draws with it; it shares nothing with the game's.
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    workerDone(std::string("no second GL context: ") + SDL_GetError());
    return;
  }
  std::string failure;
  {
    Log quiet;  // the game's log belongs to its own thread; failures show there at its own draws
    GlRenderer gl(*engine, &quiet);
    std::string error;
    if (gl.init(false, error))
      gl.warmUp([this](WarmStage& s) { return take(s); }, [this](WarmStage s) { warm(s); });
    else
      failure = "the programs do not build on a second context: " + error;
  }
  SDL_GL_MakeCurrent(window, nullptr);
  SDL_GL_DeleteContext(context);
  // What the compiler freed on this thread stays with the allocator's pool for the thread unless
  // handed back.
  releaseFreedMemory();
  workerDone(failure);
}

ShaderWarmup::~ShaderWarmup() {
  {
    std::lock_guard lock(state_->mutex);
    state_->nextStage = static_cast<int>(WarmStage::Count);  // no stage more: a compile under way ends the wait
  }
  for (std::thread& t : threads_) t.join();
  for (SDL_Window* window : windows_) SDL_DestroyWindow(window);
}

void ShaderWarmup::await(WarmStage stage) {
  State& s = *state_;
  auto i = static_cast<std::size_t>(stage);
  std::unique_lock lock(s.mutex);
  s.changed.wait_until(lock, s.started + kLongestWait, [&] { return s.warmed[i] || s.finished; });
  if (!s.warmed[i]) return;
  auto written = s.warmedAt[i] + kCacheWrite;
  lock.unlock();
  std::this_thread::sleep_until(written);
}

bool ShaderWarmup::finished() const {
  std::lock_guard lock(state_->mutex);
  return state_->finished;
}

std::string ShaderWarmup::outcome() const {
  std::lock_guard lock(state_->mutex);
  const State& s = *state_;
  if (!s.finished) return "still running";
  bool all = std::all_of(std::begin(s.warmed), std::end(s.warmed), [](bool w) { return w; });
  if (!all) return "failed (" + (s.failure.empty() ? "stages left undrawn" : s.failure) + "): programs compile at their first draw";
  std::string done = "done in " + std::to_string(static_cast<int>(s.seconds * 1000)) + " ms";
  return s.failure.empty() ? done : done + " (one worker failed: " + s.failure + ")";
}

}  // namespace engine
