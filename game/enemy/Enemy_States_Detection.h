// Whether an adult watches for the child while it stays at a waypoint.
#pragma once

#include <cstdint>

enum class Enemy_States_Detection : std::int32_t { detect = 0, notDetect = 1 };
