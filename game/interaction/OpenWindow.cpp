/*
 * Starts the window's animation when the object is enabled and leaves the rest to it: the win is
 * booked in shout(), not in onEnable(). An opening that never reaches shout() therefore never wins
 * the level. Components are looked up when needed, and a missing one skips just its own step.
 */
#include "game/interaction/OpenWindow.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "game/core/Constant.h"
#include "game/enemy/EnemyAnimationController.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/SecondaryCam.h"

void OpenWindow::describe(engine::TypeBuilder<OpenWindow>& t) {
  t.field("Cover", &OpenWindow::Cover)
      .field("light", &OpenWindow::light)
      .field("Target", &OpenWindow::Target)
      .field("particle", &OpenWindow::particle)
      .op("Done", &OpenWindow::Done)
      .op("shout", &OpenWindow::shout)
      .op("LevelEnd", &OpenWindow::LevelEnd);
}

void OpenWindow::onEnable() {
  engine::Engine& e = engine();
  if (engine::SceneObject* o = e.findWithTag("SecondaryCamera"))
    if (auto* view = o->getComponent<SecondaryCam>()) view->resize();
  if (auto* animation = gameObject().getComponent<engine::Animator>()) animation->setEnabled(true);
  if (particle) particle->setActive(false);
  invoke("Done", 1.5f);
}

// Goes from the tagged relay to its parent to find the adult's animation controller.
void OpenWindow::shout() {
  // The adult is the one whose alert relay the scene tags "alert".
  if (engine::SceneObject* relay = engine().findWithTag("alert"))
    if (engine::SceneObject* adult = relay->parent())
      if (auto* animation = adult->getComponent<EnemyAnimationController>())
        animation->ChnageAnimationState(Enemy_States::BurnReaction);
  // Stands outside the tests above, so the level is won even when no adult was found to react.
  invoke("LevelEnd", 14);
}

void OpenWindow::LevelEnd() {
  if (engine::SceneObject* o = engine().findWithTag(Constant::TAG::HUD))
    if (auto* hud = o->getComponent<HUD>()) hud->ShowLevelWin();
}
