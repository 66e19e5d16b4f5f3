/*
 * Follows its target in lateUpdate, using the height that awake took from the starting position.
 */
#include "game/ui/hud/MapPosition.h"

#include "engine/core/Engine.h"

void MapPosition::awake() { height_ = transform().position().y; }

void MapPosition::lateUpdate() {
  if (!targetTag.empty() && (!target || !target->activeInHierarchy())) target = engine().findWithTag(targetTag);
  if (!target) return;
  const engine::Vec3 at = target->transform().position();
  engine::Transform& self = transform();
  // With a height_ of 1.5 and the target at y 3, aboveFloor gives 4.5; otherwise the present y
  // stays.
  self.setPosition({at.x, aboveFloor ? at.y + height_ : self.position().y, at.z});
  engine::SceneObject* facing = facingPart.empty() ? nullptr : target->findChild(facingPart);
  self.setEulerAngles({0, (facing ? facing : target.get())->transform().eulerAngles().y, 0});
}
