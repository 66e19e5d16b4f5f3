// The base of every behaviour attached to a scene object.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class Collider;
class Engine;
class SceneObject;
class Transform;
struct Time;
class Routine;
class RoutineHandle;

class Component : public Trackable {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  // Lifecycle hooks, called by the engine (see Engine.h for when).
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void lateUpdate() {}
  virtual void onGUI() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onPointerClick() {}

  bool enabled() const { return enabled_; }
  void setEnabled(bool value);
  // Enabled, on an object active in the hierarchy, and not being destroyed.
  bool isActiveAndEnabled() const { return live_ && !destroyPending_; }
  bool destroyPending() const { return destroyPending_; }
  bool hasStarted() const { return started_; }

  SceneObject& gameObject() const { return *object_; }
  Transform& transform() const;
  Engine& engine() const;
  const Time& time() const;
  const TypeInfo* typeInfo() const { return type_; }
  // The registered type name, or "Component" for an unregistered type.
  const std::string& typeName() const;

  template <class T> T* getComponent() const;
  template <class T> std::vector<T*> getComponents() const;

  // Calls the most derived operation `op` of this component after `seconds` of scaled time.
  void invoke(std::string_view op, float seconds);
  void invokeUnscaled(std::string_view op, float seconds);
  void invokeRepeating(std::string_view op, float delay, float interval);
  void cancelInvoke(std::string_view op);
  void cancelInvoke();
  bool isInvoking(std::string_view op) const;

  // Starts a routine owned by this component; refused (empty handle) on an inactive object.
  RoutineHandle startRoutine(Routine routine, std::string name = {});
  void stopRoutine(const RoutineHandle& handle);
  void stopRoutine(std::string_view name);
  void stopAllRoutines();

 private:
  friend class Engine;
  friend class SceneObject;
  SceneObject* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  unsigned long long sequence_ = 0;  // creation order, for "scene order" among equal execution orders
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // onEnable delivered and onDisable not yet
  bool joinedFrame_ = false;  // in the engine's hook lists (from the frame after its creation)
  bool destroyPending_ = false;
};

}  // namespace engine

// Component templates need the complete SceneObject.
#include "engine/core/SceneObject.h"
