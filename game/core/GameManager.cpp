/*
 * Asks the engine for 60 frames a second when the component starts.
 */
#include "game/core/GameManager.h"

#include "engine/render/Render.h"

void GameManager::start() { engine::setTargetFrameRate(engine(), 60); }
