/*
 * Tracks the child's presence through enter and exit events, for CatchPlayer to read when the
 * adult arrives.
 */
#include "game/enemy/CheckPlayer.h"

#include "engine/physics/Collider.h"
#include "game/enemy/FindHud.h"

void CheckPlayer::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::PLAYER_CAM)) return;
  IsPlayer = true;
  // An inactive burger counts as taken; with no burger assigned, entering only sets the flag.
  if (burger && !burger->activeSelf())
    if (HUD* hud = findHud(engine())) hud->ShowLevelWin();
}

void CheckPlayer::onTriggerExit(engine::Collider& other) {
  if (other.gameObject().compareTag(Constant::TAG::PLAYER_CAM)) IsPlayer = false;
}

void CheckPlayer::describe(engine::TypeBuilder<CheckPlayer>& t) { t.field("burger", &CheckPlayer::burger); }
