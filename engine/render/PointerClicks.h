// Taps and clicks on the 3D view (private to engine/render; RenderSystem::afterUpdate runs it).
#pragma once

namespace engine {

class Engine;

// For each pointer pressed this frame and not over the UI: a ray from the main camera through it,
// and onPointerClick on every component of the object whose collider it strikes first. Needs the
// Input service and the physics world; without them there is nothing to do.
void deliverPointerClicks(Engine& engine);

}  // namespace engine
