// A trigger volume on a guided route: the child walking in advances the hint (when set to),
// switches on the next marker and off the current one, and the volume fires only once.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
}

class HintUpdater : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<HintUpdater>& t);

  bool shouldUpdateHint = false;
  engine::Ref<engine::SceneObject> nextObj;
  engine::Ref<engine::SceneObject> currentObj;

  void onTriggerEnter(engine::Collider& other) override;
};
