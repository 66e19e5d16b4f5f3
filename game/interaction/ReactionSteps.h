// Steps the adults' reactions to pranks share: finding the adult, changing its animation state,
// stopping it, playing a line and growing the picture-in-picture view of the reaction.
#pragma once

#include "engine/core/Ref.h"
#include "game/enemy/Enemy_States.h"

namespace engine {
class AudioSource;
class Engine;
class SceneObject;
}  // namespace engine
class HUD;
class WayPointMovement;

namespace reaction {

// The adult a prank draws: the first active object tagged "Enemy", or null.
engine::SceneObject* findAdult(engine::Engine& engine);
WayPointMovement* patrolOf(engine::SceneObject* adult);
// The HUD on the object tagged "HUD", or null.
HUD* findHud(engine::Engine& engine);

void setState(engine::SceneObject* adult, Enemy_States state);
// Switches the adult's nav agent off or on; it stops where it stands.
void setAgentEnabled(engine::SceneObject* adult, bool enabled);
// Toggles the picture-in-picture view on the object tagged "SecondaryCamera", when there is one.
void resizeSecondaryView(engine::Engine& engine);
void play(const engine::Ref<engine::AudioSource>& sound);
void stop(const engine::Ref<engine::AudioSource>& sound);
// The level-win request; the HUD shows the screen only the first time in a level.
void win(const engine::Ref<HUD>& hud);

}  // namespace reaction
