// On a door leaf: when the closing swing ends, the leaf's collider blocks the doorway again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

class CallbackDoor : public engine::Component {
 public:
  void enableDoorCollider() {
    if (auto* collider = getComponent<engine::Collider>()) collider->setEnabled(true);
  }
  static void describe(engine::TypeBuilder<CallbackDoor>& t) { t.op("enableDoorCollider", &CallbackDoor::enableDoorCollider); }
};
