// The lever of a secret door: with the child at the lever its use button shows; pulling it
// tips the lever panel and then swings the secret door open. It adds nothing to the inventory.
#pragma once

#include "game/interaction/Collectable.h"

class DoorLiver : public Collectable {
 public:
  engine::Ref<engine::SceneObject> secretDoor;
  engine::Ref<engine::SceneObject> panel;
  engine::Ref<engine::SceneObject> interactionBtn;

  void onCollection() override;
  void openDoor();
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  static void describe(engine::TypeBuilder<DoorLiver>& t);

 private:
  void listen(bool on);
};
