/*
 * Decides the race at the moment the adult enters the volume, from the safe spot's IsPlayer flag.
 * A win is shown at once; a loss plays the attack before Finish() runs.
 */
#include "game/enemy/CatchPlayer.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/enemy/CheckPlayer.h"
#include "game/enemy/EnemyAnimationController.h"
#include "game/enemy/FindHud.h"

void CatchPlayer::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::ENEMY)) return;
  // The flag is read only here, so reaching the spot during the attack does not cancel the
  // failure.
  if (player && player->IsPlayer) {
    if (HUD* hud = findHud(engine())) hud->ShowLevelWin();
    return;
  }
  if (engine::SceneObject* enemy = engine().findWithTag(Constant::TAG::ENEMY))
    if (auto* animation = enemy->getComponent<EnemyAnimationController>())
      animation->ChnageAnimationState(Enemy_States::Attack);
  // The delay leaves time for the attack to be seen.
  invoke("Finish", ATTACK_TIME);
}

void CatchPlayer::Finish() {
  if (HUD* hud = findHud(engine())) hud->LevelFailed(0);
}

void CatchPlayer::describe(engine::TypeBuilder<CatchPlayer>& t) {
  t.field("player", &CatchPlayer::player).required().op("Finish", &CatchPlayer::Finish);
}
