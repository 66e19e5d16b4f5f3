// The secondary characters' animation states, written unchanged into the integer animation
// parameter "State" of a character's state machine.
#pragma once

#include <cstdint>

enum class ANIMATION_STATES : std::int32_t {
  IDLE = 0,
  WALK = 1,
  RUN = 2,
  SIT_WORK = 3,
  SIT_LAUGH = 4,
  STAND_LAUGHT = 5,
  SIT = 6,
  SIT_TALK = 7,
  Take_Flower = 8,
};
