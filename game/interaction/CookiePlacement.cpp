/*
 * Swaps the cookies in two timed moves, with the view turning back after both. The approach only
 * freezes and turns the child; the swap waits for the use button.
 */
#include "game/interaction/CookiePlacement.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

void CookiePlacement::onTriggerEnter(engine::Collider& other) {
  if (playerEntered(other)) freezeAndTurnTowards(transform().position());
}

void CookiePlacement::onCollection() {
  if (!holds(DependencyObjectId) || placed) return;
  beginPlacement();
  // The fresh cookies go into the child's hands, the rotten ones onto the plate.
  if (freshCookies) engine::tweens(engine()).move(*freshCookies, {16.2f, 2.45f, 5.151f}, 1, engine::Space::Local);
  // Matches the 1 s move, so the fresh cookies vanish as they arrive.
  invoke("DisableFreshCookie", 1);
  invoke("RotateObject", 2.2f);
  endPlacement();
}

void CookiePlacement::DisableFreshCookie() {
  setShown(freshCookies, false);
  if (!rottenCookies) return;
  // This move runs from 1 s to 2 s after the press, and the view turns at 2.2 s, once the plate is
  // filled. The coordinates are local, so they depend on the parent object.
  engine::tweens(engine()).move(*rottenCookies, {17.361f, 2.345f, 5.247f}, 1, engine::Space::Local);
  rottenCookies->setActive(true);
}

void CookiePlacement::describe(engine::TypeBuilder<CookiePlacement>& t) {
  describeSpot(t, "cookiesPlaced");
  t.field("rottenCookies", &CookiePlacement::rottenCookies)
      .field("freshCookies", &CookiePlacement::freshCookies)
      .op("onCollection", &CookiePlacement::onCollection)
      .op("DisableFreshCookie", &CookiePlacement::DisableFreshCookie)
      .op("RotateObject", &CookiePlacement::RotateObject);
}
