// The camera rig of a level's opening flight through the house. So far only what the
// assistant's briefing uses: the way-point event and the end-of-flight callback.
#pragma once

#include "engine/core/Component.h"
#include "game/core/Constant.h"

class CameraWayPointMovement : public engine::Component {
 public:
  BasicCallBack OnWayPointReached;
  BasicCallBack OnCinematicEnd;  // raised when the player skips the flight

  static void describe(engine::TypeBuilder<CameraWayPointMovement>&) {}
};
