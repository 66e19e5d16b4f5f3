// What the cut-scenes share: the HUD of the game-play scene, found by its tag, and what the screen
// shows over the child's own view (a shot, an inset view).
#pragma once

#include "engine/math/Math.h"

namespace engine {
class Engine;
}
class HUD;

namespace cutscene {
HUD* hud(engine::Engine& engine);
// Hides the HUD's elements for a clean view, when there is a HUD.
void hideHud(engine::Engine& engine);
// Whether a shot's camera covers the whole screen over the child's own view (a cut-scene, a
// level's opening flight or closing shot): what belongs to the child's view is not shown then.
bool shotOnScreen(engine::Engine& engine);
// Whether a screen pixel (origin top-left) lies within `margin` pixels of an inset view drawn
// over the child's view (the picture-in-picture, the map).
bool underInset(engine::Engine& engine, engine::Vec2 pixel, float margin);
}  // namespace cutscene
