// The adults' animation states. The value is written unchanged into the integer animation
// parameter "State"; each value selects the clip of the same name in the adult's state machine.
#pragma once

#include <cstdint>

enum class Enemy_States : std::int32_t {
  IDLE = 0,
  Walk = 1,
  Run = 2,
  Work = 3,
  Attack = 4,
  Sit = 5,
  InstrcutionTokid = 6,
  GetThingsFromFridge = 7,
  PinReaction = 8,
  GetInCar = 9,
  Sleep = 10,
  RunningUp = 11,
  RunningDown = 12,
  ShoutInFear = 13,
  ShoutBeforeLeave = 14,
  WalkingUp = 15,
  WalkingDown = 16,
  StormAround = 17,
  BreakingThings = 18,
  DishWashing = 19,
  AnimalTrap = 20,
  PutKeyUnderMat = 21,
  DozingInChair = 22,
  FingerTrapped = 23,
  PickingChocolate = 24,
  Cooking = 25,
  Dusting = 26,
  Crying = 27,
  VampireSlip = 28,
  ThornReaction = 29,
  BurnReaction = 30,
  StandingReaction = 31,
  Screaming = 32,
  LevelEndYelling = 33,
};
