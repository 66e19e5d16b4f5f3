/*
 * Hands FrameRate, 60 unless changed beforehand, to the engine in awake().
 */
#include "game/core/TargetFrameRate.h"

#include "engine/render/Render.h"

void TargetFrameRate::awake() { engine::setTargetFrameRate(engine(), FrameRate); }
