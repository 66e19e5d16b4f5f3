// The script driver's hooks on the real input layer, UI, navigation and the game.
#pragma once

#include "app/ScriptDriver.h"

ScriptHooks gameScriptHooks();
