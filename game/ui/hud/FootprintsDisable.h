// Chains footprint trails: once the object this trail leads to is gone (picked up, switched
// off), the next trail comes on and this one goes.
#pragma once

#include "engine/core/Engine.h"

class FootprintsDisable : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> relatedObject;
  engine::Ref<engine::SceneObject> nextFootprints;

  void update() override {
    if (relatedObject && relatedObject->activeInHierarchy()) return;
    if (nextFootprints) nextFootprints->setActive(true);
    gameObject().setActive(false);
  }

  static void describe(engine::TypeBuilder<FootprintsDisable>& t) {
    t.field("relatedObject", &FootprintsDisable::relatedObject).required().field("nextFootprints", &FootprintsDisable::nextFootprints);
  }
};
