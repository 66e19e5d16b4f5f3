// The mat before a door: used, it slides aside (mObject to local (1, 0, 0)) and the key under it
// shows, to be picked up like any mission object.
#pragma once

#include "game/interaction/Interactable.h"

class KeyBeneathDoorMat : public Interactable {
 public:
  engine::Ref<engine::SceneObject> key;

  KeyBeneathDoorMat() {
    waitTimeForLevelComplete = 2;
    shouldUpdateHint = true;
  }
  void start() override;
  void onCollection() override;
  void EnableKeyObject();

  static void describe(engine::TypeBuilder<KeyBeneathDoorMat>& t);
};
