/*
 * Starts a lesson when the player enters a volume: both volumes hand their own HUD method to one
 * shared routine, which waits frame by frame while the briefing is up.
 */
#include "game/ui/hud/ViewTutorials.h"

#include "engine/physics/Collider.h"
#include "game/enemy/FindHud.h"

namespace {

bool briefingUp(const HUD* hud) { return hud && hud->Assistant && hud->Assistant->activeInHierarchy(); }

// Opens the lesson (after the briefing, if it is up) and switches the volume off.
engine::Routine afterBriefing(engine::Component& volume, engine::Ref<HUD> hud, void (HUD::*open)()) {
  while (briefingUp(hud.get())) co_await engine::nextFrame();
  // Without a HUD no lesson opens, yet the volume is still switched off.
  if (hud) (hud.get()->*open)();
  volume.gameObject().setActive(false);
}

}  // namespace

void RadarTutorial::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::PLAYER)) return;
  startRoutine(afterBriefing(*this, findHud(engine()), &HUD::showRadarTutorial));
}

// Any collider leaving sets time back to normal speed, not just the player's.
void RadarTutorial::onTriggerExit(engine::Collider&) { engine().time().timeScale = 1; }

// A HUD set in the scene data takes precedence over the lookup.
void MapTutorial::awake() {
  if (!mHud) mHud = findHud(engine());
}

void MapTutorial::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::PLAYER)) return;
  startRoutine(afterBriefing(*this, mHud, &HUD::EnableMapTutorial));
}
