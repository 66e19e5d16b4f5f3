/*
 * Turns each fresh press outside the UI into a physics ray through the main camera and calls
 * onPointerClick on the components of the object it hits.
 */
#include "engine/render/PointerClicks.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {

void deliverPointerClicks(Engine& engine) {
  Input* input = engine.service<Input>();
  PhysicsWorld* world = engine.system<PhysicsWorld>();
  if (!input || !world) return;
  Camera* camera = nullptr;
  for (const PointerState& p : input->pointers()) {
    if (!p.pressed || p.overUi) continue;
    // Looked up once, at the first press that needs it. Without a main camera no press can be
    // aimed, so the whole pass ends.
    if (!camera && !(camera = Camera::main(engine))) return;
    ScreenRay ray = camera->screenPointToRay(p.position);
    auto hit = world->raycast(ray.origin, ray.direction, camera->farClipPlane - camera->nearClipPlane,
                              static_cast<unsigned>(camera->cullingMask));
    if (!hit || !hit->object) continue;
    // A snapshot: a handler may add components; destroying them is deferred to the frame's end.
    std::vector<Component*> targets;
    for (const auto& c : hit->object->components()) targets.push_back(c.get());
    for (Component* c : targets)
      if (engine.readyForCalls(*c)) c->onPointerClick();
  }
}

}  // namespace engine
