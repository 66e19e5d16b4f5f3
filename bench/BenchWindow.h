// The game set up the way a player's window run has it, for the window benchmarks.
#pragma once

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/modules/Modules.h"
#include "engine/render/Render.h"
#include "game/Game.h"

namespace bench {

// Registers the game's types and opens its window with no frame cap and no vsync; null (said on
// stderr) when there is no window to draw in.
inline engine::RenderSystem* openGameWindow(engine::Engine& e) {
  engine::registerEngineTypes(e.types());
  game::registerTypes(e.types());
  game::resetStatics();
  engine::ModuleOptions modules;
  modules.headless = false;
  modules.vsync = false;
  engine::installEngineSystems(e, modules);
  auto* render = e.system<engine::RenderSystem>();
  if (!render || !render->hasWindow()) {
    std::fprintf(stderr, "no window: %s\n", render ? render->windowError().c_str() : "no renderer");
    return nullptr;
  }
  render->setTargetFrameRate(0);
  return render;
}

}  // namespace bench
