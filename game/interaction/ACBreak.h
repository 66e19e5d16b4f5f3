// An air-conditioner unit that sags from its bracket: when this object is switched on, the unit
// tips forward by 10 degrees about its own x axis.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

class ACBreak : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> AC;

  static constexpr float kTiltDegrees = -10;

  void onEnable() override;
  static void describe(engine::TypeBuilder<ACBreak>& t);
};
