// Builders and a trigger journal shared by the physics tests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

namespace physicstest {

using engine::Vec3;

// Every trigger call, as "<receiver>.<Enter|Stay|Exit>:<other>".
class TriggerLog : public engine::Component {
 public:
  // The list belongs to the test. Several logs may share one, which shows the order of calls
  // across objects; while it is null, calls are dropped.
  std::vector<std::string>* lines = nullptr;
  void note(const char* what, engine::Collider& other) {
    if (lines) lines->push_back(gameObject().name() + "." + what + ":" + other.gameObject().name());
  }
  void onTriggerEnter(engine::Collider& other) override { note("Enter", other); }
  void onTriggerStay(engine::Collider& other) override { note("Stay", other); }
  void onTriggerExit(engine::Collider& other) override { note("Exit", other); }
};

inline engine::EngineOptions options() {
  engine::EngineOptions o;
  o.assetDir = PRANKHOUSE_TEST_FIXTURES "/physics";
  o.strictScenes = true;
  return o;
}

struct World {
  // Must stay above physics: members are initialised in this order, and the reference is obtained
  // from the engine.
  engine::Engine engine{options()};
  engine::PhysicsWorld& physics;

  World() : physics(engine::physics(engine)) { engine::registerPhysicsTypes(engine.types()); }

  // The position is in world space even under a parent, because it is set after the object is
  // attached: a handle placed at y = 10.3 under a ball at 10 sits 0.3 above it.
  engine::SceneObject* object(const std::string& name, Vec3 position, engine::SceneObject* parent = nullptr) {
    engine::SceneObject* o = engine.createObject(name, parent);
    o->transform().setPosition(position);
    return o;
  }
  engine::BoxCollider* box(const std::string& name, Vec3 position, Vec3 size, bool trigger = false) {
    auto* c = object(name, position)->addComponent<engine::BoxCollider>();
    c->setSize(size);
    c->setTrigger(trigger);
    return c;
  }
  // A mover whose feet stand at `feet`: a 2 m capsule of radius 0.4.
  engine::CharacterMover* mover(const std::string& name, Vec3 feet) {
    auto* m = object(name, feet)->addComponent<engine::CharacterMover>();
    m->radius = 0.4f;
    m->height = 2;
    // Half the height, so that the capsule's lowest point is at the object's position.
    m->center = {0, 1, 0};
    return m;
  }
  // One physics step per frame.
  void steps(int n = 1) {
    for (int i = 0; i < n; ++i) engine.frame(engine::Time::fixedDeltaTime);
  }
};

}  // namespace physicstest
