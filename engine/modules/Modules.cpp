/*
 * Fans two calls out to the engine's modules: one adds their component types to a registry, the
 * other installs their systems on an engine. The two lists differ: animation only registers types
 * here, while input and the platform only install systems.
 */
#include "engine/modules/Modules.h"

#include "engine/anim/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/render/Render.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"

namespace engine {

void registerEngineTypes(TypeRegistry& registry) {
  registerPhysicsTypes(registry);
  registerNavTypes(registry);
  registerAnimationTypes(registry);
  registerTweenTypes(registry);
  registerRenderTypes(registry);
  registerUiTypes(registry);
  registerAudioTypes(registry);
}

void installEngineSystems(Engine& engine, const ModuleOptions& options) {
  // Fields of RenderOptions that are not set below keep their own defaults.
  RenderOptions render;
  render.headless = options.headless;
  render.width = options.width;
  render.height = options.height;
  render.title = options.title;
  render.vsync = options.vsync;
  installRenderer(engine, render);
  installInput(engine);
  installUi(engine);
  installPhysics(engine);
  installNavigation(engine);
  installTweens(engine);
  installAudio(engine, options.headless);
  installPlatform(engine);
}

}  // namespace engine
