/*
 * Opens a two-leaved window once the key inventory holds the object it depends on, then reveals
 * what was behind it.
 */
#include "game/interaction/JamWindow.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManagerScript.h"

void JamWindow::describe(engine::TypeBuilder<JamWindow>& t) {
  t.base<Interactable>()
      .field("doorleft", &JamWindow::doorleft)
      .required()
      .field("doorRigh", &JamWindow::doorRigh)
      .required()
      .field("DependencyObjectId", &JamWindow::DependencyObjectId)
      .field("hiddenObject", &JamWindow::hiddenObject)
      .field("openWindowSound", &JamWindow::openWindowSound)
      .op("onCollection", &JamWindow::onCollection)
      .op("openWindow", &JamWindow::openWindow);
}

// Replaces the base start rather than extending it and looks up only the manager, which
// onCollection needs for its inventory check.
void JamWindow::start() {
  if (engine::SceneObject* o = engine().findWithTag(Constant::TAG::MANAGER))
    gameManager = o->getComponent<GameManagerScript>();
}

// This object's listener comes off the button before the window opens, so another press cannot
// open it again. openWindow is an operation too, and called directly it skips the inventory check.
void JamWindow::onCollection() {
  if (!gameManager || !gameManager->hasKey(DependencyObjectId)) return;
  hideUseButton();
  openWindow();
}

void JamWindow::openWindow() {
  if (openWindowSound) openWindowSound->play();
  engine::Tweens& tw = engine::tweens(engine());
  if (doorleft) tw.rotate(*doorleft, engine::Vec3{0, 0, -90}, 1, engine::Space::Local);
  if (doorRigh) tw.rotate(*doorRigh, engine::Vec3{0, 0, 90}, 1, engine::Space::Local);
  if (objCol) objCol->setEnabled(false);
  if (hiddenObject) hiddenObject->setActive(true);
}
