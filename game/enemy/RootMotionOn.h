// A volume that, once anything enters it, hands the alerted adult's movement over to its clips.
#pragma once

#include "engine/core/Component.h"

class RootMotionOn : public engine::Component {
 public:
  void onTriggerEnter(engine::Collider& other) override;
};
