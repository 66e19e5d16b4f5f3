/*
 * Runs the splash when the adult's interaction fires: it enlarges and repositions the secondary
 * view, tips the barrel and swaps the particle effect for the water, then leaves the shout and the
 * win to a coroutine.
 */
#include "game/interaction/BasketWithWater.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/interaction/ReactionSteps.h"
#include "game/ui/hud/HUD.h"

void BasketWithWater::OnInteraction() {
  // Temp keeps the value it had when no tagged camera is found.
  if (engine::SceneObject* view = engine().findWithTag("SecondaryCamera")) Temp = view->parent();
  reaction::resizeSecondaryView(engine());
  if (Temp) {
    // The view's rig moves to where the splash is seen best.
    engine::Vec3 p = Temp->transform().position();
    // Only the height and depth are fixed; x stays as it was.
    Temp->transform().setPosition({p.x, 2.82f, 1.97f});
  }
  if (barrel) {
    // The barrel tips by 120 degrees from where its rotation puts it (qx is a quaternion part).
    float qx = barrel->transform().rotation().x;
    engine::tweens(engine()).rotateAxis(*barrel, engine::Axis::X, qx - 120, 0.7f, engine::Space::Local);
  }
  if (particleEffect) particleEffect->setActive(false);
  if (Water) Water->setActive(true);
  startRoutine(shout());
}

engine::Routine BasketWithWater::shout() {
  // The one-frame wait puts the shout after any state set during the entry's own frame.
  co_await engine::nextFrame();
  reaction::setState(adult(), Enemy_States::ShoutBeforeLeave);
  // The 10 s count from the shout, not from the entry.
  after("LevelComplete", 10);
}

// The HUD is looked up at the moment of winning, so this class needs no start.
void BasketWithWater::LevelComplete() { reaction::win(reaction::findHud(engine())); }

void BasketWithWater::describe(engine::TypeBuilder<BasketWithWater>& t) {
  t.base<EnemyInteraction>()
      .field("Water", &BasketWithWater::Water)
      .field("barrel", &BasketWithWater::barrel)
      .field("particleEffect", &BasketWithWater::particleEffect)
      .field("Temp", &BasketWithWater::Temp)
      .op("OnInteraction", &BasketWithWater::OnInteraction)
      .op("LevelComplete", &BasketWithWater::LevelComplete);
}
