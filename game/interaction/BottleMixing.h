// The hair dye mixed into the bottle. The usable object's own use button; every press mixes
// (the bottle's animation and drip start, the adult's dye trigger and the escape text come on),
// the view turns back after 1 s and the spare bottle and the text go after 3 s.
#pragma once

#include "game/core/Constant.h"
#include "game/interaction/Interactable.h"

class BottleMixing : public Interactable {
 public:
  engine::Ref<engine::SceneObject> anim;
  engine::Ref<engine::SceneObject> bottle;
  engine::Ref<engine::SceneObject> leftBottle;
  bool mixed = false;  // read by the hair-dye trigger
  engine::Ref<engine::SceneObject> enemyEnabledCollider;
  engine::Ref<engine::SceneObject> escapeText;

  static inline BasicCallBack shoutAnimation;  // never raised

  void start() override;
  void onCollection() override;
  void RotateObject();
  void DisableBottle();
  bool getMixedBool() const { return mixed; }

  static void describe(engine::TypeBuilder<BottleMixing>& t);
  static void resetStatics() { shoutAnimation.clear(); }
};
