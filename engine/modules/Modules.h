// Every engine module at once: the component types they offer and the systems they run.
#pragma once

#include <string>

namespace engine {

class Engine;
class TypeRegistry;

struct ModuleOptions {
  bool headless = true;  // no window, no GL, no audio device: a fixed 1280x720 screen
  int width = 1280;
  int height = 720;
  std::string title = "prankhouse";
  bool vsync = true;
};

void registerEngineTypes(TypeRegistry& registry);
// In frame order: the window's event pump before input, input before the UI that reads it.
void installEngineSystems(Engine& engine, const ModuleOptions& options);

}  // namespace engine
