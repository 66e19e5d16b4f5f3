/*
 * Chains a level's ending through timed calls: the trigger queues CamEnable, which queues Show,
 * which brings up the win screen. The HUD found at the start is used at both ends of the chain.
 */
#include "game/cinematics/StartCinematic.h"

#include "engine/physics/Collider.h"
#include "game/cinematics/CutScene.h"
#include "game/core/Constant.h"
#include "game/ui/hud/HUD.h"

void StartCinematic::describe(engine::TypeBuilder<StartCinematic>& t) {
  t.field("mhud", &StartCinematic::mhud)
      .field("cinematic", &StartCinematic::cinematic)
      .field("cam", &StartCinematic::cam)
      .required()
      .field("disableObj", &StartCinematic::disableObj)
      .field("cinematicStartTime", &StartCinematic::cinematicStartTime)
      .op("CamEnable", &StartCinematic::CamEnable)
      .op("Show", &StartCinematic::Show);
}

// The camera is forced off here, so it may be left on in the scene. mhud is overwritten with
// whatever the tag lookup finds, even when that is nothing.
void StartCinematic::start() {
  if (cam) cam->setActive(false);
  mhud = cutscene::hud(engine());
}

void StartCinematic::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::PLAYER)) return;
  if (cinematic) cinematic->setActive(true);
  if (mhud) mhud->DisableHudElements();
  invoke("CamEnable", 0.9f);
}

void StartCinematic::CamEnable() {
  if (cam) cam->setActive(true);
  if (disableObj) disableObj->setActive(false);
  // Timed from the camera coming on: with the default of 4, the win screen shows 4.9 seconds after
  // the child walks in.
  invoke("Show", cinematicStartTime);
}

void StartCinematic::Show() {
  gameObject().setActive(false);
  if (cinematic) cinematic->setActive(false);
  if (mhud) mhud->ShowLevelWin();
}
