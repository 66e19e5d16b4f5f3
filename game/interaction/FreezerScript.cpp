/*
 * Opens the freezer from its use button and leads to the win, with the steps chained by a direct
 * call and then a timed one.
 */
#include "game/interaction/FreezerScript.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManagerScript.h"
#include "game/ui/hud/HUD.h"

void FreezerScript::describe(engine::TypeBuilder<FreezerScript>& t) {
  t.base<Interactable>()
      .field("pics", &FreezerScript::pics)
      .required()
      .field("door", &FreezerScript::door)
      .required()
      .op("onCollection", &FreezerScript::onCollection)
      .op("showPics", &FreezerScript::showPics)
      .op("LevelComplete", &FreezerScript::LevelComplete);
}

// Stands in for the base's start without calling it, so soundObject, player and mHint are not
// looked up here.
void FreezerScript::start() {
  engine::Engine& e = engine();
  if (engine::SceneObject* o = e.findWithTag(Constant::TAG::MANAGER)) gameManager = o->getComponent<GameManagerScript>();
  if (engine::SceneObject* o = e.findWithTag(Constant::TAG::HUD)) mHud = o->getComponent<HUD>();
}

void FreezerScript::onCollection() {
  hideUseButton();
  showPics();
}

void FreezerScript::showPics() {
  engine::Tweens& tw = engine::tweens(engine());
  if (door) tw.rotate(*door, engine::Vec3{-90, 0, 0}, 1, engine::Space::Local);
  if (pics) tw.move(*pics, engine::Vec3{0, 1.6f, 0}, 1, engine::Space::Local);
  // The delay counts from the start of the 1 s tweens, which leaves the find in view for about 4
  // s.
  invoke("LevelComplete", 5);
}

void FreezerScript::LevelComplete() {
  if (mHud) mHud->ShowLevelWin();
}
