/*
 * Offers the use button when the camera body enters and the needed ids are held, then checks them
 * again on the press. A placement runs between the shared first and last steps, which also mark
 * the spot as placed so that it works once. With a view target, the rig and the camera turn
 * together to face it.
 */
#include "game/interaction/ToolPlacer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/physics/Collider.h"
#include "game/ui/hud/HUD.h"

void ToolPlacer::start() { Interactable::start(); }

// An empty alsoNeeded passes, as all_of is true for an empty range. With DependencyObjectId -1 and
// alsoNeeded {8, 9}, just 8 and 9 must be held.
bool ToolPlacer::usable() const {
  return (DependencyObjectId == -1 || holds(DependencyObjectId)) &&
         std::all_of(alsoNeeded.begin(), alsoNeeded.end(), [this](int id) { return holds(id); });
}

void ToolPlacer::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::PLAYER_CAM) || !usable()) return;
  playerCam = &other.gameObject();
  showUseButton();
}

void ToolPlacer::onCollection() {
  if (placed || !usable()) return;
  // The walk is given back here only when there is no view target to watch.
  beginPlacement(!viewTarget);
  setShown(mObject, true);
  if (viewTarget) lookAtPayoff(viewTarget->transform().position());
  if (showLevelComplete && mHud) mHud->invoke("ShowLevelWin", waitTimeForLevelComplete);
  setShown(relatedParticle, false);
  setShown(targetParticle, true);
  endPlacement();
}

void ToolPlacer::lookAtPayoff(engine::Vec3 target) {
  // The rig turns level toward it and the camera tilts to it, so the view stays upright.
  engine::SceneObject* camera = engine().findWithTag("MainCamera");
  engine::SceneObject* rig = camera ? camera->parent() : nullptr;
  if (!camera || !rig) return;
  engine::Vec3 to = target - camera->transform().position();
  engine::Vec3 flat{to.x, 0, to.z};
  // A target straight above or below gives no level direction to turn to, so the view stays put.
  if (flat.length() < 1e-3f) return;
  auto& tweens = engine::tweens(engine());
  tweens.rotate(*rig, engine::Quat::lookRotation(flat), kLookSeconds);
  // A target 1 up and 1 away gives -45 degrees: higher targets need a negative pitch.
  const float pitch = -std::atan2(to.y, flat.length()) * engine::mathf::rad2deg;
  tweens.rotate(*camera, engine::Vec3{pitch, 0, 0}, kLookSeconds, engine::Space::Local);
}

void ToolPlacer::describe(engine::TypeBuilder<ToolPlacer>& t) {
  describeSpot(t, "isToolPlaced");
  t.field("viewTarget", &ToolPlacer::viewTarget)
      .field("alsoNeeded", &ToolPlacer::alsoNeeded)
      .op("onCollection", &ToolPlacer::onCollection);
}
