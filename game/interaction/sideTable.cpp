/*
 * On use, hides the button, reveals the pictures if this table holds them, and starts the door
 * tween and the sound in one go, so the pictures are active before the door has finished turning.
 * start() fetches the game manager and the HUD; LevelComplete needs that HUD and is not called
 * from onCollection.
 */
#include "game/interaction/sideTable.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManagerScript.h"
#include "game/interaction/ReactionSteps.h"
#include "game/ui/hud/HUD.h"

void sideTable::describe(engine::TypeBuilder<sideTable>& t) {
  t.base<Interactable>()
      .field("pics", &sideTable::pics)
      .field("door", &sideTable::door)
      .field("targetChokey", &sideTable::targetChokey)
      .field("chokeySound", &sideTable::chokeySound)
      .op("onCollection", &sideTable::onCollection)
      .op("showPics", &sideTable::showPics)
      .op("LevelComplete", &sideTable::LevelComplete);
}

void sideTable::start() {
  if (engine::SceneObject* o = engine().findWithTag(Constant::TAG::MANAGER)) gameManager = o->getComponent<GameManagerScript>();
  mHud = reaction::findHud(engine());
}

void sideTable::onCollection() {
  if (interactionBtn) interactionBtn->setActive(false);
  // The flag decides, so a table that merely has `pics` set leaves them as they are.
  if (targetChokey) showPics();
  if (door) engine::tweens(engine()).rotate(*door, engine::Vec3{0, 90, 0}, 1, engine::Space::Local);
  reaction::play(chokeySound);
}

void sideTable::showPics() {
  if (pics) pics->setActive(true);
}

void sideTable::LevelComplete() {
  if (mHud) mHud->ShowLevelWin();
}
