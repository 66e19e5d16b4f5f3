// The HUD controller on the object tagged "HUD", looked up when an adult's behaviour needs it.
#pragma once

#include "engine/core/Engine.h"
#include "game/core/Constant.h"
#include "game/ui/hud/HUD.h"

inline HUD* findHud(engine::Engine& engine) {
  engine::SceneObject* o = engine.findWithTag(Constant::TAG::HUD);
  return o ? o->getComponent<HUD>() : nullptr;
}
