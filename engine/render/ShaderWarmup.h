// The GL driver's shader cache warmed on threads of their own (private to engine/render).
// Software GL compiles each program again for each state it is first drawn with, on the drawing
// thread: a level's first frame spent most of a second on that. At start-up two workers, each
// with a hidden window and a GL context of its own (sharing nothing with the game's, so nothing
// the game draws can be touched), take up the stages in turn and draw every program under every
// state the passes use, while the game opens its scenes. The driver keeps what it compiles in its
// on-disk cache, where the game's context finds it at its first draw. Before a stage's first draw
// the game waits for the warm-up to be done with it, rather than compile it a second time beside.
#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/GlRenderer.h"

struct SDL_Window;

namespace engine {

class ShaderWarmup {
 public:
  // Starts warming beside the game's window, with the GL attributes its context was made with
  // (still set). Null with `why` where there is no warm-up to be had: a GLES context, a driver
  // other than software GL (whose programs it is
  // measured against), PRANKHOUSE_SHADER_WARMUP=0, no hidden window.
  // Called with the game's context current on this thread.
  static std::unique_ptr<ShaderWarmup> start(Engine& engine, bool gles, std::string& why);
  ~ShaderWarmup();  // waits for the thread (it cannot be stopped mid-compile) and closes the window
  ShaderWarmup(const ShaderWarmup&) = delete;
  ShaderWarmup& operator=(const ShaderWarmup&) = delete;

  // Returns once the stage is warmed, the warm-up has failed or ended, or it has run too long.
  void await(WarmStage stage);
  bool finished() const;
  // What became of it, once finished: how long it took, or why it did nothing.
  std::string outcome() const;

  struct State;

 private:
  ShaderWarmup() = default;
  std::shared_ptr<State> state_;
  std::vector<SDL_Window*> windows_;  // one hidden window and thread per worker
  std::vector<std::thread> threads_;
};

}  // namespace engine
