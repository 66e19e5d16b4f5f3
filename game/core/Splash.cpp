/*
 * Loads the main menu scene from start(), without consulting `deletePref`.
 */
#include "game/core/Splash.h"

#include "game/core/Constant.h"

void Splash::start() { engine().loadScene(Constant::SCENE::MAIN_MENU); }
