// The cookie jar: the child is frozen and turned to it; with the rotten cookies in the inventory
// the use button swaps them for the fresh ones, and the view turns back.
#pragma once

#include "game/interaction/PrankSpot.h"

class CookiePlacement : public PrankSpot {
 public:
  engine::Ref<engine::SceneObject> rottenCookies;
  engine::Ref<engine::SceneObject> freshCookies;

  void onTriggerEnter(engine::Collider& other) override;
  void onCollection() override;
  void DisableFreshCookie();
  void RotateObject() { turnTowardsPlayer(); }

  static void describe(engine::TypeBuilder<CookiePlacement>& t);
};
