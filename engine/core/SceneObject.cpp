/*
 * Keeps the object tree and each object's component list consistent, and tells the engine when
 * activity changes. Parent and child links are plain pointers that setParent updates together,
 * while components are owned by their object. Activity is derived by walking up the parents, so a
 * change high in the tree affects the whole subtree.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

SceneObject::SceneObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), transform_(*this) {}

// Expires the token before the members are destroyed, so a Ref to this object already reads empty
// while its components are torn down.
SceneObject::~SceneObject() { expireRefs(); }

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void SceneObject::setActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  engine_->syncSubtree(*this, !active);
}

void SceneObject::setParent(SceneObject* parent, bool worldPoseStays) {
  // Refusing itself and its own descendants keeps the tree free of cycles, which the upward loops
  // need in order to end.
  if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(this))) return;
  // World pose and activity depend on the parent, so they are read before the links change.
  Vec3 worldPos = transform_.position();
  Quat worldRot = transform_.rotation();
  Vec3 worldScale = transform_.lossyScale();
  bool wasActive = activeInHierarchy();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  transform_.parentChanged();
  if (worldPoseStays) {
    transform_.setPosition(worldPos);
    transform_.setRotation(worldRot);
    Vec3 parentScale = parent_ ? parent_->transform_.lossyScale() : Vec3::one();
    // A zero parent scale cannot be divided out, so the world value is kept. World 6 under parent
    // 2 gives local 3.
    auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
    transform_.setLocalScale({div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                              div(worldScale.z, parentScale.z)});
  }
  if (wasActive != activeInHierarchy()) engine_->syncSubtree(*this, wasActive);
}

bool SceneObject::isDescendantOf(const SceneObject* ancestor) const {
  for (const SceneObject* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

// Takes the first live match at each level and never backtracks to a sibling of the same name. An
// empty path returns this object.
SceneObject* SceneObject::findChild(std::string_view path) const {
  const SceneObject* at = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (SceneObject* c : at->children_)
      if (!c->destroyPending_ && c->name_ == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(at);
}

std::string SceneObject::path() const {
  // A loop, not recursion: parents can be chained arbitrarily deep at run time.
  std::vector<const std::string*> names;
  for (const SceneObject* o = this; o; o = o->parent_) names.push_back(&o->name_);
  std::string out;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (it != names.rbegin()) out += '/';
    out += **it;
  }
  return out;
}

Component* SceneObject::addComponent(const TypeInfo& type) {
  if (!type.create) return nullptr;
  return attach(type.create(), &type);
}

Component* SceneObject::attach(std::unique_ptr<Component> component, const TypeInfo* type) {
  Component* c = component.get();
  c->object_ = this;
  // The templated addComponent passes no type, so it is looked up by the component's dynamic
  // class.
  c->type_ = type ? type : engine_->types().find(std::type_index(typeid(*c)));
  components_.push_back(std::move(component));
  engine_->registerComponent(*c);
  return c;
}

Component* SceneObject::getComponent(const TypeInfo& type) const {
  for (const auto& c : components_)
    if (!c->destroyPending_ && c->type_ && c->type_->isA(&type)) return c.get();
  return nullptr;
}

void SceneObject::collectSubtree(std::vector<SceneObject*>& out) {
  out.push_back(this);
  for (SceneObject* c : children_) c->collectSubtree(out);
}

}  // namespace engine
