#include "game/interaction/EnemyInteraction.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/audio/SoundManager.h"
#include "game/core/Constant.h"
#include "game/enemy/BossReposition.h"
#include "game/enemy/WayPoint.h"
#include "game/enemy/WayPointMovement.h"
#include "game/interaction/ReactionSteps.h"
#include "game/ui/hud/HUD.h"

void EnemyInteraction::awake() { soundMgr = engine().findObjectOfType<SoundManager>(); }

void EnemyInteraction::onEnable() {
  if (disableRedirection) return;
  redirectAdult();
  if (auto* boss = engine().findObjectOfType<BossReposition>()) boss->WorkDone();
}

void EnemyInteraction::redirectAdult() {
  auto* point = getComponent<WayPoint>();
  if (!point) {
    // A level that forgot it would leave the adult on its patrol and the prank would never end.
    engine().log().write(typeName() + " on \"" + gameObject().path() +
                         "\": no WayPoint on the object, so the adult cannot be sent here");
    return;
  }
  if (WayPointMovement* patrol = reaction::patrolOf(reaction::findAdult(engine())))
    patrol->RedirectPath(engine::Ref<WayPoint>(point));
}

engine::SceneObject* EnemyInteraction::adult() const {
  if (enteredAdult_) return enteredAdult_.get();
  return reaction::findAdult(engine());
}

void EnemyInteraction::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::ENEMY)) return;
  enteredAdult_ = &other.gameObject();
  // The point's own state plays as she arrives (she stands at the oven, sits in the chair); the
  // reaction's steps follow and change it as they go. Her patrol never counts this volume as a
  // waypoint: taking it would switch it off before the reaction heard of her.
  if (!disableRedirection)
    if (auto* point = getComponent<WayPoint>()) reaction::setState(enteredAdult_.get(), point->animationToPlay);
  if (reactionCam) reactionCam->setActive(true);
  OnInteraction();
}

void EnemyInteraction::StopBeeper() {
  // The beeper belongs to the power-up HUD; asked by name so a HUD without it is only logged.
  if (HUD* hud = reaction::findHud(engine())) engine().call(*hud, "HideBeeper");
}

void EnemyInteraction::describe(engine::TypeBuilder<EnemyInteraction>& t) {
  t.field("soundMgr", &EnemyInteraction::soundMgr)
      .field("disableRedirection", &EnemyInteraction::disableRedirection)
      .field("reactionCam", &EnemyInteraction::reactionCam)
      .op("OnInteraction", &EnemyInteraction::OnInteraction)
      .op("StopBeeper", &EnemyInteraction::StopBeeper);
}
