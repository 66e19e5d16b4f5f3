/*
 * Chooses each frame where the camera hangs around the filmed face. The start pose is kept as the
 * reference; clearance measures by raycast how much room a side has, and lateUpdate compares the
 * sides, keeps the winner in swing_ for the next frame and places the camera from the reference
 * pose.
 */
#include "game/ui/hud/ClearShot.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "game/ui/hud/MapPosition.h"

namespace {
// The sides tried, nearest the face's front first.
constexpr float kSwings[] = {0, 45, -45, 90, -90, 135, -135, 180};
}  // namespace

void ClearShot::start() {
  rest_ = transform().localPosition();
  restAngles_ = transform().localEulerAngles();
}

float ClearShot::clearance(const engine::Transform& rig, float swing) const {
  const engine::Vec3 along = rig.transformDirection(engine::Quat::euler(0, swing, 0) * rest_);
  const float reach = rest_.length();
  const auto* follow = rig.gameObject().getComponent<MapPosition>();
  const engine::SceneObject* filmed = follow ? follow->target.get() : nullptr;
  float clear = reach;
  // The ray runs past the camera by the margin, so a wall just behind it counts too. With a reach
  // of 2 and a margin of 0.25, a hit at 2.1 leaves 1.85 and one at 0.1 leaves -0.15, which
  // lateUpdate raises to its minimum. Hits on the filmed object or its children are skipped, or
  // the face would block its own view.
  for (const engine::RaycastHit& hit : engine::physics(engine()).raycastAll(rig.position(), along, reach + margin)) {
    if (filmed && (hit.object == filmed || hit.object->isDescendantOf(filmed))) continue;
    clear = std::min(clear, hit.distance - margin);
  }
  return clear;
}

void ClearShot::lateUpdate() {
  engine::Transform* rig = transform().parent();
  const float reach = rest_.length();
  if (!rig || reach <= 0) return;
  // Stay on the side in use while it is clear, so the view does not flick between two good ones.
  float best = swing_, bestClear = clearance(*rig, swing_);
  for (float swing : kSwings) {
    // A side with 95% of the reach is good enough and ends the search; short of that, another side
    // must win by more than 0.05 to replace the current one.
    if (bestClear >= reach * 0.95f) break;
    float clear = clearance(*rig, swing);
    if (clear > bestClear + 0.05f) best = swing, bestClear = clear;
  }
  swing_ = best;
  const float hang = std::clamp(bestClear, 0.3f, reach);
  // The rest offset is turned and shortened by the same ratio along its whole length, so the
  // camera comes in on a straight line towards the face.
  transform().setLocalPosition(engine::Quat::euler(0, swing_, 0) * rest_ * (hang / reach));
  transform().setLocalEulerAngles(restAngles_ + engine::Vec3{0, swing_, 0});
}
