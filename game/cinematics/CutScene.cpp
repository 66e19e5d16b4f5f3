#include "game/cinematics/CutScene.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/core/Constant.h"
#include "game/ui/hud/HUD.h"

namespace cutscene {
HUD* hud(engine::Engine& engine) {
  engine::SceneObject* o = engine.findWithTag(Constant::TAG::HUD);
  return o ? o->getComponent<HUD>() : nullptr;
}

void hideHud(engine::Engine& engine) {
  if (HUD* h = hud(engine)) h->DisableHudElements();
}

namespace {
bool wholeScreen(const engine::Rect& r) { return r.x <= 0 && r.y <= 0 && r.x + r.width >= 1 && r.y + r.height >= 1; }

// Calls `f` with every camera drawn after the child's own (all of them when there is none).
template <class F>
bool anyCameraOver(engine::Engine& engine, F f) {
  engine::Camera* own = engine::Camera::main(engine);
  for (engine::Camera* c : engine.findObjectsOfType<engine::Camera>())
    if (c != own && c->enabled() && (!own || c->depth > own->depth) && f(*c)) return true;
  return false;
}
}  // namespace

bool shotOnScreen(engine::Engine& engine) {
  return anyCameraOver(engine, [](const engine::Camera& c) { return wholeScreen(c.rect); });
}

bool underInset(engine::Engine& engine, engine::Vec2 pixel, float margin) {
  const engine::Vec2 screen = engine::screenSize(engine);
  if (screen.x <= 0 || screen.y <= 0) return false;
  return anyCameraOver(engine, [&](const engine::Camera& c) {
    if (wholeScreen(c.rect)) return false;
    // The view's rect in pixels, origin top-left, grown by the margin.
    const engine::Rect r{c.rect.x * screen.x - margin, (1 - c.rect.y - c.rect.height) * screen.y - margin,
                         c.rect.width * screen.x + 2 * margin, c.rect.height * screen.y + 2 * margin};
    return r.contains(pixel);
  });
}
}  // namespace cutscene
