// A lock object: switched on, it locks the door whose volume (tag "KeyUnlockDoor") it overlaps.
#pragma once

#include "engine/core/Component.h"

class DisableDoor : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> doorObject;
  engine::Ref<engine::SceneObject> Hud;  // found at start (tag "HUD")

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  static void describe(engine::TypeBuilder<DisableDoor>& t);
};
