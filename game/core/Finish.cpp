/*
 * Waits for the object named "Neighbor" to walk in, then shows the win screen through the HUD
 * found at the start.
 */
#include "game/core/Finish.h"

#include "engine/physics/Collider.h"
#include "game/core/Constant.h"
#include "game/ui/hud/HUD.h"

void Finish::describe(engine::TypeBuilder<Finish>& t) {
  t.field("reached", &Finish::reached).field("show", &Finish::show).op("CompleteLevel", &Finish::CompleteLevel);
}

void Finish::start() {
  if (engine::SceneObject* o = engine().findWithTag(Constant::TAG::HUD)) mhud = o->getComponent<HUD>();
}

void Finish::onTriggerEnter(engine::Collider& other) {
  // `reached` is tested only at the moment of entry: if it becomes active while the neighbour is
  // already inside, the neighbour has to leave and enter again.
  if (other.gameObject().name() != "Neighbor" || !reached || !reached->activeInHierarchy()) return;
  invoke("CompleteLevel", kWinDelay);
}

void Finish::CompleteLevel() {
  if (mhud) mhud->ShowLevelWin();
}
