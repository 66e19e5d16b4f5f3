/*
 * Schedules Finish whenever the object is enabled, and Finish asks the tagged HUD, if there is
 * one, to show the win.
 */
#include "game/core/LevelWin.h"

#include "game/core/Constant.h"
#include "game/ui/hud/HUD.h"

void LevelWin::describe(engine::TypeBuilder<LevelWin>& t) { t.op("Finish", &LevelWin::Finish); }

void LevelWin::onEnable() { invoke("Finish", kDelay); }

void LevelWin::Finish() {
  if (engine::SceneObject* hudObject = engine().findWithTag(Constant::TAG::HUD))
    if (auto* hud = hudObject->getComponent<HUD>()) hud->ShowLevelWin();
}
