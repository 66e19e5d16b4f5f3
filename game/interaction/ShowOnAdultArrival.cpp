/*
 * Switches the listed objects on at the first enemy-tagged entry; the flag then makes later
 * entries return early, even if the objects were hidden since.
 */
#include "game/interaction/ShowOnAdultArrival.h"

#include "engine/physics/Collider.h"
#include "game/core/Constant.h"

void ShowOnAdultArrival::describe(engine::TypeBuilder<ShowOnAdultArrival>& t) {
  t.field("objects", &ShowOnAdultArrival::objects);
}

void ShowOnAdultArrival::onTriggerEnter(engine::Collider& other) {
  if (shown_ || !other.gameObject().compareTag(Constant::TAG::ENEMY)) return;
  shown_ = true;
  for (auto& object : objects)
    if (object) object->setActive(true);
}
