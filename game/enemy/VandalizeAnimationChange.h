// The end of the vandal's run: the adult that enters this volume stands still at the spot.
#pragma once

#include "engine/core/Component.h"

class VandalizeAnimationChange : public engine::Component {
 public:
  void onTriggerEnter(engine::Collider& other) override;
};
