// A secret compartment: the use button lifts its cover out of the way, shows what it hid and
// puts its own volume away.
#pragma once

#include "game/interaction/Interactable.h"

class SecretObject : public Interactable {
 public:
  engine::Ref<engine::SceneObject> HiddenObject;

  void start() override;
  void onCollection() override;
  void enableSecretObject();

  static void describe(engine::TypeBuilder<SecretObject>& t);
};
