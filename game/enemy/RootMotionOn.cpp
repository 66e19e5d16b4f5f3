/*
 * Any collider that enters turns on root motion for the object tagged "alert", if it has an
 * animator.
 */
#include "game/enemy/RootMotionOn.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"

void RootMotionOn::onTriggerEnter(engine::Collider&) {
  if (engine::SceneObject* adult = engine().findWithTag("alert"))
    if (auto* animator = adult->getComponent<engine::Animator>()) animator->applyRootMotion = true;
}
