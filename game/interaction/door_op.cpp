/*
 * Tweens the door to a local yaw of 90 degrees; without a door, open() does nothing.
 */
#include "game/interaction/door_op.h"

#include "engine/tween/Tweens.h"

void door_op::describe(engine::TypeBuilder<door_op>& t) { t.field("door", &door_op::door).op("open", &door_op::open); }

void door_op::open() {
  if (door) engine::tweens(engine()).rotate(*door, engine::Vec3{0, 90, 0}, 1, engine::Space::Local);
}
