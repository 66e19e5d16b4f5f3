/*
 * Each late update checks for a shot on screen and switches the graphics below this object only on
 * a change.
 */
#include "game/ui/hud/HiddenDuringShots.h"

#include "engine/ui/Widgets.h"
#include "game/cinematics/CutScene.h"

void HiddenDuringShots::lateUpdate() { draw(!cutscene::shotOnScreen(engine())); }

void HiddenDuringShots::draw(bool drawn) {
  if (drawn == drawn_) return;
  drawn_ = drawn;
  for (engine::Graphic* g : gameObject().getComponentsInChildren<engine::Graphic>(true)) g->setEnabled(drawn);
}
