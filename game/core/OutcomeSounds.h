// What the outcome and pause screens do to the level's music: the background-music objects
// (tag "BGsound") and the danger music (tag "DangerSound").
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace outcome {

using Objects = std::vector<engine::Ref<engine::SceneObject>>;

Objects backgroundMusic(engine::Engine& e);
void setActive(const Objects& objects, bool active);
void setVolume(const Objects& objects, float volume);
// Switches off the danger music's sound source, if the level has one.
void silenceDangerMusic(engine::Engine& e);
// Every button of an outcome screen runs time at its normal pace before it leaves the level,
// whatever stopped it (a win during a paused moment) or sped it up (a reaction).
void restoreTime(engine::Engine& e);
void showInterstitial();
// The scene being played, which Retry plays again: the lab ("CrazyScientistGamePlay") is a scene
// of its own, with no levels and no progress to save; every other play is "GamePlay".
bool inLab(engine::Engine& e);
const char* playedScene(engine::Engine& e);
// Loads `scene` behind `cover`, the loading overlay just shown: through the loading bar on it, which
// fills as the scene loads, like the menu's (true); at once where the cover has no bar (false).
bool loadBehind(engine::Engine& e, const engine::Ref<engine::SceneObject>& cover, const std::string& scene);

}  // namespace outcome
