// A scene object: name, tag, layer, active flag, parent and children, one transform and a list of
// components. Objects are owned by the engine; hold them through Ref<SceneObject>.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Engine;

class SceneObject : public Trackable {
 public:
  SceneObject(Engine& engine, std::string name);
  ~SceneObject() override;
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }
  // Static objects are level geometry: the nav mesh is built from their solid colliders.
  bool isStatic() const { return static_; }
  void setStatic(bool value) { static_ = value; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  // Runs awake (first time) and onEnable / onDisable of the affected components inside the call.
  void setActive(bool active);

  SceneObject* parent() const { return parent_; }
  const std::vector<SceneObject*>& children() const { return children_; }
  // With worldPoseStays the object keeps its world pose; otherwise its local pose is kept.
  void setParent(SceneObject* parent, bool worldPoseStays = true);
  bool isDescendantOf(const SceneObject* ancestor) const;
  // A direct child by name, or a path of names separated by '/'.
  SceneObject* findChild(std::string_view path) const;
  // Path of names from the root, e.g. "Canvas/HUD/UseButton".
  std::string path() const;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Engine& engine() const { return *engine_; }

  template <class T> T* addComponent();
  Component* addComponent(const TypeInfo& type);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* getComponent(const TypeInfo& type) const;
  template <class T> T* getComponent() const;
  template <class T> std::vector<T*> getComponents() const;
  // Searches this object and its descendants (active ones unless includeInactive), depth first.
  template <class T> T* getComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* getComponentInParent() const;

  // Survives scene switches (and is moved to the front of the scene order).
  bool survivesSceneLoad() const { return survives_; }
  bool destroyPending() const { return destroyPending_; }

 private:
  friend class Engine;
  Component* attach(std::unique_ptr<Component> component, const TypeInfo* type);
  void collectSubtree(std::vector<SceneObject*>& out);

  Engine* engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool static_ = false;
  bool active_ = true;
  bool survives_ = false;
  bool destroyPending_ = false;
  std::uint64_t sceneOrder_ = 0;  // position in the engine's scene order, kept by the engine
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* SceneObject::addComponent() {
  return static_cast<T*>(attach(std::make_unique<T>(), nullptr));
}

template <class T>
T* SceneObject::getComponent() const {
  for (const auto& c : components_)
    if (!c->destroyPending_)
      if (T* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (!c->destroyPending_)
      if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* t = getComponent<T>()) return t;
  for (SceneObject* child : children_)
    if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (T* t : getComponents<T>()) out.push_back(t);
  for (SceneObject* child : children_)
    for (T* t : child->getComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* SceneObject::getComponentInParent() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (T* t = o->getComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* Component::getComponent() const { return object_->getComponent<T>(); }
template <class T>
std::vector<T*> Component::getComponents() const { return object_->getComponents<T>(); }

}  // namespace engine
