#include "game/cinematics/CutScene.h"

#include "engine/core/Engine.h"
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
}  // namespace cutscene
