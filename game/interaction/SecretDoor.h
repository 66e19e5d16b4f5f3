// Hides the object of its own name when that object walks into it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

class SecretDoor : public engine::Component {
 public:
  void onTriggerEnter(engine::Collider& other) override {
    if (other.gameObject().name() == gameObject().name()) other.gameObject().setActive(false);
  }
  static void describe(engine::TypeBuilder<SecretDoor>&) {}
};
