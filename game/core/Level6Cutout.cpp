#include "game/core/Level6Cutout.h"

#include "game/core/Constant.h"
#include "game/ui/hud/HUD.h"

void Level6Cutout::describe(engine::TypeBuilder<Level6Cutout>& t) {
  t.field("part1", &Level6Cutout::part1)
      .field("part2", &Level6Cutout::part2)
      .field("canvas", &Level6Cutout::canvas)
      .field("cutOutTime", &Level6Cutout::cutOutTime)
      .op("EndCutout", &Level6Cutout::EndCutout);
}

HUD* Level6Cutout::hud() {
  engine::SceneObject* o = engine().findWithTag(Constant::TAG::HUD);
  return o ? o->getComponent<HUD>() : nullptr;
}

void Level6Cutout::start() {
  if (HUD* h = hud()) h->DisableHudElements();
  invoke("EndCutout", cutOutTime);
}

void Level6Cutout::EndCutout() {
  if (part1) part1->setActive(false);
  if (part2) part2->setActive(true);
  if (canvas) canvas->setActive(false);
  HUD* h = hud();
  if (!h) return;
  h->EnableHint();
  if (h->hudElements.size() > 1 && h->hudElements[1]) h->hudElements[1]->setActive(true);
  // Our HUD keeps the joystick and the pause button apart from element 1: all of it comes back,
  // or the child could not walk after the cut-out.
  h->EnableHudElements();
}
