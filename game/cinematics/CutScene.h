// What the cut-scenes share: the HUD of the game-play scene, found by its tag.
#pragma once

namespace engine {
class Engine;
}
class HUD;

namespace cutscene {
HUD* hud(engine::Engine& engine);
// Hides the HUD's elements for a clean view, when there is a HUD.
void hideHud(engine::Engine& engine);
}  // namespace cutscene
