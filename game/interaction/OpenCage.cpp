/*
 * Keeps the animal out of reach by switching its collider off in start() and on again in
 * onCollection(). This start() makes its own lookups and does not call the base class's. Each
 * lookup may come back empty, so the uses below test their references first.
 */
#include "game/interaction/OpenCage.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameManagerScript.h"
#include "game/interaction/ReactionSteps.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HintManager.h"

void OpenCage::describe(engine::TypeBuilder<OpenCage>& t) {
  t.base<Interactable>()
      .field("cageOpen", &OpenCage::cageOpen)
      .field("catCollider", &OpenCage::catCollider)
      .field("once", &OpenCage::once)
      .op("onCollection", &OpenCage::onCollection);
}

void OpenCage::start() {
  collectableValue = 0;
  engine::Engine& e = engine();
  mHud = reaction::findHud(e);
  if (engine::SceneObject* o = e.findWithTag(Constant::TAG::MANAGER)) gameManager = o->getComponent<GameManagerScript>();
  soundObject = e.findObjectOfType<SoundManager>();
  player = e.find("Player");
  if (engine::SceneObject* o = e.findWithTag(Constant::TAG::HINT)) mHint = o->getComponent<HintManager>();
  if (catCollider) catCollider->setEnabled(false);
}

void OpenCage::onCollection() {
  // The target is a pose and not a further turn: a second use sends the door to -90 degrees again,
  // not to -180.
  if (mObject) engine::tweens(engine()).rotate(*mObject, engine::Vec3{0, -90, 0}, 1, engine::Space::Local);
  // Guards the sound alone; the steps around it run on each use.
  if (!once) {
    once = true;
    reaction::play(cageOpen);
  }
  if (catCollider) catCollider->setEnabled(true);
  if (mHint) mHint->UpdateHint();
}
