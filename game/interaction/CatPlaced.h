// The placed-cat prank. So far only its class-wide event.
#pragma once

#include "engine/core/Component.h"
#include "game/core/Constant.h"

class CatPlaced : public engine::Component {
 public:
  static inline BasicCallBack CatPlace;

  static void resetStatics() { CatPlace.clear(); }
};
