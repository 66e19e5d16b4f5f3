/*
 * Opening hides the use button, shows the pictures if this is the target, and starts the door's
 * one-second turn and the creak together. The base onCollection is not called.
 */
#include "game/interaction/Chokey.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManagerScript.h"
#include "game/ui/hud/HUD.h"

void Chokey::describe(engine::TypeBuilder<Chokey>& t) {
  t.base<Interactable>()
      .field("pics", &Chokey::pics)
      .field("door", &Chokey::door)
      .required()
      .field("targetChokey", &Chokey::targetChokey)
      .field("chokeySound", &Chokey::chokeySound)
      .op("onCollection", &Chokey::onCollection)
      .op("showPics", &Chokey::showPics)
      .op("LevelComplete", &Chokey::LevelComplete);
}

void Chokey::start() {
  engine::Engine& e = engine();
  if (engine::SceneObject* o = e.findWithTag(Constant::TAG::MANAGER)) gameManager = o->getComponent<GameManagerScript>();
  if (engine::SceneObject* o = e.findWithTag(Constant::TAG::HUD)) mHud = o->getComponent<HUD>();
}

void Chokey::onCollection() {
  hideUseButton();
  // The pictures come on as the door starts to move, not when it has finished.
  if (targetChokey) showPics();
  if (door) engine::tweens(engine()).rotate(*door, engine::Vec3{0, 90, 0}, 1, engine::Space::Local);
  if (chokeySound) chokeySound->play();
}

void Chokey::showPics() {
  if (pics) pics->setActive(true);
}

// onCollection does not call this; it is registered as an op, and does nothing if start found no
// HUD.
void Chokey::LevelComplete() {
  if (mHud) mHud->ShowLevelWin();
}
