// The pin on the throne: like the chair, the child is frozen and turned to it on entry; after
// placing, the view snaps round the way a collected object's does in level 1.
#pragma once

#include "game/interaction/PrankSpot.h"

class ThronePlacement : public PrankSpot {
 public:
  engine::Ref<engine::SceneObject> pin;
  static inline bool isVandalize = false;

  void onTriggerEnter(engine::Collider& other) override;
  void onCollection() override;
  static bool getVandalizeBool() { return isVandalize; }

  static void describe(engine::TypeBuilder<ThronePlacement>& t);
  static void resetStatics() { isVandalize = false; }
};
