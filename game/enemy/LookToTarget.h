// Pieces that keep their object facing a point each frame: fully (LookToTarget) or by heading
// only, upright (LookInOneDirection).
#pragma once

#include "engine/core/Component.h"

class LookToTarget : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> targetToLook;
  void update() override;
  static void describe(engine::TypeBuilder<LookToTarget>& t) { t.field("targetToLook", &LookToTarget::targetToLook); }
};

class LookInOneDirection : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> targetToLook;
  void update() override;
  static void describe(engine::TypeBuilder<LookInOneDirection>& t) {
    t.field("targetToLook", &LookInOneDirection::targetToLook);
  }
};
