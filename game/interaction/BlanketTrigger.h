// The volume an adult reaches in the blanket prank's room. So far only its class-wide event.
#pragma once

#include "engine/core/Component.h"
#include "game/core/Constant.h"

class BlanketTrigger : public engine::Component {
 public:
  static inline BasicCallBack OnReachedAtRoom;

  static void resetStatics() { OnReachedAtRoom.clear(); }
};
