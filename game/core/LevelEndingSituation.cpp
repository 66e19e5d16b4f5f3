/*
 * Hides the HUD as soon as the situation starts, then shows the spinner through a delayed call; a
 * missing HUD or spinner is skipped.
 */
#include "game/core/LevelEndingSituation.h"

#include "game/core/Constant.h"
#include "game/ui/hud/HUD.h"

void LevelEndingSituation::describe(engine::TypeBuilder<LevelEndingSituation>& t) {
  t.field("spinner", &LevelEndingSituation::spinner).op("ShowSpinner", &LevelEndingSituation::ShowSpinner);
}

void LevelEndingSituation::start() {
  if (engine::SceneObject* o = engine().findWithTag(Constant::TAG::HUD))
    if (auto* hud = o->getComponent<HUD>()) hud->DisableHudElements();
  // The string matches the op name registered in describe.
  invoke("ShowSpinner", kSpinnerDelay);
}

void LevelEndingSituation::ShowSpinner() {
  if (spinner) spinner->setActive(true);
}
