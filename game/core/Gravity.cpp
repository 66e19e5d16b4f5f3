/*
 * Arms itself through the cat: an entry counts only if the cat is active in the hierarchy at that
 * moment, and the win screen then comes through a delayed call.
 */
#include "game/core/Gravity.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ui/hud/HUD.h"

void Gravity::describe(engine::TypeBuilder<Gravity>& t) {
  t.field("cat", &Gravity::cat).field("point", &Gravity::point).op("CompleteLevel", &Gravity::CompleteLevel);
}

void Gravity::start() {
  if (engine::SceneObject* o = engine().findWithTag(Constant::TAG::HUD)) mhud = o->getComponent<HUD>();
  if (engine::SceneObject* o = engine().findWithTag("Chandler")) chandler = o->getComponent<engine::Rigidbody>();
}

void Gravity::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().name() != "Neighbor" || !cat || !cat->activeInHierarchy()) return;
  if (point) point->setActive(false);
  // A kinematic body ignores gravity, so both flags must change before the chandelier can fall.
  if (chandler) {
    chandler->isKinematic = false;
    chandler->useGravity = true;
  }
  invoke("CompleteLevel", kWinDelay);
}

void Gravity::CompleteLevel() {
  if (mhud) mhud->ShowLevelWin();
}
