/*
 * Multiplies the tilt onto the unit's current rotation, so enabling this object twice tilts it
 * twice.
 */
#include "game/interaction/ACBreak.h"

#include "engine/math/Math.h"

void ACBreak::describe(engine::TypeBuilder<ACBreak>& t) { t.field("AC", &ACBreak::AC).required(); }

void ACBreak::onEnable() {
  if (!AC) return;
  engine::Transform& unit = AC->transform();
  unit.setRotation(unit.rotation() * engine::Quat::euler(kTiltDegrees, 0, 0));
}
