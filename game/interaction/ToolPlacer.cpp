#include "game/interaction/ToolPlacer.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/ui/hud/HUD.h"

void ToolPlacer::start() { Interactable::start(); }

void ToolPlacer::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::PLAYER_CAM) || !usable()) return;
  playerCam = &other.gameObject();
  showUseButton();
}

void ToolPlacer::onCollection() {
  if (placed || !usable()) return;
  beginPlacement();
  setShown(mObject, true);
  if (showLevelComplete && mHud) mHud->invoke("ShowLevelWin", waitTimeForLevelComplete);
  setShown(relatedParticle, false);
  setShown(targetParticle, true);
  endPlacement();
}

void ToolPlacer::describe(engine::TypeBuilder<ToolPlacer>& t) {
  describeSpot(t, "isToolPlaced");
  t.op("onCollection", &ToolPlacer::onCollection);
}
