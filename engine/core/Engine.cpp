/*
 * Runs the life of scene objects and their components, from creation through the frame's passes to
 * destruction and scene switches. A new component may wake at once, but it enters the hook lists
 * in mergeNewComponents at the start of the next frame, so dispatch can walk those lists while
 * hooks create things. Destruction is split likewise: destroy marks and queues, and flushDestroys
 * makes the final calls, clears raw pointers from the lists and frees. Objects are kept in scene
 * order in objects_, which the finders rely on, while hooks follow execution order and then
 * creation sequence. Scene requests wait for the end of the frame, because loadSceneNow frees the
 * old objects on the spot.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/FreedMemory.h"
#include "engine/core/Paths.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/scene/SceneLoader.h"

namespace {

// A scene's load frees much more than it keeps (the parsed files, the old scene), so its freed
// pages are handed back at the load's end. More is freed over a new scene's first frames: the GL
// driver lets the old scene's textures go once it has drawn past them, and its shader compiles
// leave their working memory behind. The allocator is asked again this many frames after a load
// (one call, a few milliseconds).
constexpr int kFramesToSecondRelease = 120;
// Set by loadSceneNow and counted down by frame(); another load before it reaches zero restarts
// the count.
int framesToRelease = 0;  // 0: no release due

}  // namespace

namespace engine {

namespace {
Engine* currentEngine = nullptr;
}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction

Engine::Engine(EngineOptions options)
    : options_(std::move(options)), random_(options_.seed), scheduler_(*this) {
  assetDir_ = options_.assetDir.empty() ? defaultAssetDirectory() : options_.assetDir;
  // Engines chain through this pointer, so a short-lived one gives current() back to the engine
  // before it when it is destroyed.
  previousCurrent_ = currentEngine;
  currentEngine = this;
}

Engine::~Engine() {
  // Marking the roots is enough, since destroy reaches their subtrees. The flush then runs
  // onDisable and onDestroy while the scheduler and the systems still exist for them to use.
  for (const auto& o : objects_)
    if (!o->parent()) destroy(o.get());
  flushDestroys();
  scheduler_.clear();
  // Systems go before the rest of the engine, after every component that used them.
  systems_.clear();
  if (currentEngine == this) currentEngine = previousCurrent_;
}

Engine* Engine::current() { return currentEngine; }

KeyValueStore& Engine::prefs() {
  // The store is made on the first call and kept, so the folder is chosen once and the message
  // from opening it is logged once.
  if (!prefs_) {
    std::string dir = options_.dataDir.empty() ? defaultDataDirectory() : options_.dataDir;
    if (dir.empty()) {
      // No home folder to follow: keep progress beside the working folder rather than in "/".
      dir = "prankhouse-data";
      log_.write("No user data folder (HOME is not set): saving progress in ./" + dir + "; use --data-dir to choose");
    }
    prefs_ = std::make_unique<KeyValueStore>(dir + "/progress.json");
    if (!prefs_->openMessage().empty()) log_.write(prefs_->openMessage());
  }
  return *prefs_;
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void Engine::registerComponent(Component& c) {
  // The sequence breaks ties between components of equal execution order, and between those of one
  // object. Listing by type comes before syncLifecycle because the awake it may run can already
  // search by type.
  c.sequence_ = nextSequence_++;
  newComponents_.push_back(&c);
  addToTypedLists(c);
  syncLifecycle(c);
}

// Brings a component to the state that its flags and its object call for, and does nothing when it
// is already there, so it can be called after any change. Each flag is set before its callback
// runs; a callback that leads back here therefore does not trigger itself again. Awake needs an
// active object but not an enabled component.
void Engine::syncLifecycle(Component& c) {
  if (building_ > 0) return;
  SceneObject& o = *c.object_;
  if (!o.activeInHierarchy() || c.destroyPending_) {
    if (c.live_) {
      c.live_ = false;
      c.onDisable();
    }
    return;
  }
  if (!c.awoken_) {
    c.awoken_ = true;
    c.awake();
    if (!o.activeInHierarchy() || c.destroyPending_) return;  // awake switched its object off
  }
  // enabled_ is read after awake, so a component that disables itself there gets no onEnable.
  if (c.enabled_ && !c.live_) {
    c.live_ = true;
    if (!c.started_) {
      // A component switched off and on before its start can be queued twice; started_ still keeps
      // start() to one call. The counter tells dispatch of arrivals without it having to scan the
      // queue.
      pendingStarts_.push_back(&c);
      ++pendingStartsPushed_;
    }
    c.onEnable();
  } else if (!c.enabled_ && c.live_) {
    c.live_ = false;
    c.onDisable();
  }
}

namespace {
int orderOf(const Component* c) { return c->typeInfo() ? c->typeInfo()->executionOrder : 0; }
}  // namespace

// Collects the components before any callback runs, because awake or onEnable may add children and
// components to the very lists being read.
void Engine::syncSubtree(SceneObject& root, bool stopRoutines) {
  std::vector<SceneObject*> objects;
  root.collectSubtree(objects);
  std::vector<Component*> comps;
  for (SceneObject* o : objects)
    for (const auto& c : o->components_) comps.push_back(c.get());
  // Lower execution order goes first, then the older component: (order 0, sequence 9), (0, 3),
  // (-10, 5) is visited as 5, 3, 9.
  std::stable_sort(comps.begin(), comps.end(), [](const Component* a, const Component* b) {
    return orderOf(a) != orderOf(b) ? orderOf(a) < orderOf(b) : a->sequence_ < b->sequence_;
  });
  for (Component* c : comps) {
    if (stopRoutines) scheduler_.stopAll(*c);
    syncLifecycle(*c);
  }
}

// Has to run after the BuildGuard is gone, since syncLifecycle does nothing while building_ is
// above zero. Components of inactive objects are left unawoken. syncLifecycle checks the active
// state again, because an earlier awake in this loop may have switched a later object off.
void Engine::awakeLoaded(const std::vector<SceneObject*>& objects) {
  std::vector<Component*> comps;
  for (SceneObject* o : objects)
    if (o->activeInHierarchy())
      for (const auto& c : o->components_) comps.push_back(c.get());
  std::stable_sort(comps.begin(), comps.end(), [](const Component* a, const Component* b) {
    return orderOf(a) != orderOf(b) ? orderOf(a) < orderOf(b) : a->sequence_ < b->sequence_;
  });
  for (Component* c : comps) syncLifecycle(*c);
}

bool Engine::readyForCalls(Component& c) {
  if (!c.live_ || c.destroyPending_) return false;
  if (!c.started_) {
    // Set before the call, so that start() leading back here does not start the component twice.
    c.started_ = true;
    c.start();
  }
  // Read again because start() may have disabled or destroyed the component.
  return c.live_ && !c.destroyPending_;
}

bool Engine::runsBefore(const Component* a, const Component* b) {
  return orderOf(a) != orderOf(b) ? orderOf(a) < orderOf(b) : a->sequence_ < b->sequence_;
}

void Engine::mergeNewComponents() {
  if (newComponents_.empty()) return;
  std::stable_sort(newComponents_.begin(), newComponents_.end(), runsBefore);
  // From here on takeStarts may hand the component out; until then it stays queued, even if it is
  // already live.
  for (Component* c : newComponents_) c->joinedFrame_ = true;
  for (int bit = 0; bit < 4; ++bit) {
    std::vector<Component*>& list = hookLists_[bit];
    std::size_t mid = list.size();
    for (Component* c : newComponents_) {
      // Bits 0 to 3 stand for update, fixedUpdate, lateUpdate and onGUI, as frame() and
      // runPhysicsSteps use the lists. A component without type information joins all four.
      std::uint8_t hooks = c->typeInfo() ? c->typeInfo()->frameHooks : kAllFrameHooks;
      if (hooks & (1u << bit)) list.push_back(c);
    }
    // Both halves are already sorted, so a merge is enough: orders 0, 10 with a new 5 become 0, 5,
    // 10.
    std::inplace_merge(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(mid), list.end(), runsBefore);
  }
  newComponents_.clear();
}

// The components waiting for their start that have joined the frame, in execution order; with
// `after`, only those that come after it (the others wait for the next pass).
std::vector<Component*> Engine::takeStarts(const Component* after) {
  std::vector<Component*> due;
  std::erase_if(pendingStarts_, [&](Component* c) {
    if (!c->joinedFrame_) return false;  // made during this frame: starts in the next one
    // Drops stale entries. One that was disabled before its start is queued again by syncLifecycle
    // when it is next enabled.
    if (!c->live_ || c->started_ || c->destroyPending_) return true;
    if (after && !runsBefore(after, c)) return false;
    due.push_back(c);
    return true;
  });
  std::stable_sort(due.begin(), due.end(), runsBefore);
  return due;
}

template <class Hook>
void Engine::dispatch(const std::vector<Component*>& list, Hook hook) {
  // The hook lists only change at the start and the end of a frame. A component that becomes
  // live during the pass is started where the pass reaches its place, as if every component
  // were visited.
  std::vector<Component*> starts = takeStarts(nullptr);
  std::size_t s = 0, i = 0;
  std::uint64_t seen = pendingStartsPushed_;
  while (s < starts.size() || i < list.size()) {
    // Merges two sorted sequences. With starts of order 5 and a list of 0 and 10, the first is
    // hooked, the 5 is only started, then the 10 is hooked. A component in both compares equal and
    // is taken from the list first, which starts and hooks it; its later turn among the starts
    // then finds it already started.
    bool startNext = s < starts.size() && (i == list.size() || runsBefore(starts[s], list[i]));
    Component* c = startNext ? starts[s++] : list[i++];
    if (startNext) readyForCalls(*c);
    else if (readyForCalls(*c)) hook(*c);
    if (pendingStartsPushed_ == seen) continue;
    seen = pendingStartsPushed_;
    // Takes only arrivals whose place is still ahead of c. If c has order 0 and enables one of
    // order 7, that one starts in this pass; one of order -5 stays queued for the next dispatch.
    std::vector<Component*> more = takeStarts(c);
    if (more.empty()) continue;
    // The used-up front is removed first, so that what remains and the arrivals are two sorted
    // runs to merge.
    starts.erase(starts.begin(), starts.begin() + static_cast<std::ptrdiff_t>(s));
    s = 0;
    std::size_t mid = starts.size();
    starts.insert(starts.end(), more.begin(), more.end());
    std::inplace_merge(starts.begin(), starts.begin() + static_cast<std::ptrdiff_t>(mid), starts.end(), runsBefore);
  }
}

// ---------------------------------------------------------------------------------------------
// The frame

void Engine::frame(float realSeconds) {
  // A negative time counts as zero, and a long stall is cut so that it does not cause a burst of
  // physics steps.
  float real = mathf::clamp(realSeconds, 0.0f, time_.maximumDeltaTime);
  ++time_.frameCount;
  time_.unscaledDeltaTime = real;
  time_.unscaledTime += real;
  time_.deltaTime = real * time_.timeScale;
  time_.time += time_.deltaTime;
  log_.setClock(time_.frameCount, time_.time);

  forEachSystem([](EngineSystem& s) { s.frameBegin(); });
  mergeNewComponents();
  dispatch(std::vector<Component*>{}, [](Component&) {});  // start() of everything that became live since the last frame
  runPhysicsSteps();
  dispatch(hookLists_[0], [](Component& c) { c.update(); });
  scheduler_.runDue();
  forEachSystem([](EngineSystem& s) { s.afterUpdate(); });
  dispatch(hookLists_[2], [](Component& c) { c.lateUpdate(); });
  dispatch(hookLists_[3], [](Component& c) { c.onGUI(); });
  forEachSystem([](EngineSystem& s) { s.gui(); });
  forEachSystem([](EngineSystem& s) { s.render(); });
  scheduler_.runEndOfFrame();
  // Comes before the switch, so a load that is ready is carried out in this same frame. Freeing
  // also waits until here, when no dispatch is walking component pointers any longer.
  advanceAsyncLoad();
  flushDestroys();
  performSceneSwitch();
  if (framesToRelease > 0 && --framesToRelease == 0) releaseFreedMemory();
}

void Engine::runPhysicsSteps() {
  // While time is stopped nothing accumulates, so no steps have to be caught up afterwards.
  if (time_.timeScale <= 0.0f) return;
  physicsAccumulator_ += time_.deltaTime;
  const float step = Time::fixedDeltaTime;
  const float frameDelta = time_.deltaTime;
  // The small tolerance lets a sum that rounding left just under a step still count as one. With
  // steps of 0.02, a frame of 0.05 runs two and carries 0.01; the next such frame holds 0.06 and
  // runs three.
  while (physicsAccumulator_ + 1e-6 >= step) {
    physicsAccumulator_ -= step;
    time_.fixedTime += step;
    // Code running in the step reads the step length as deltaTime. The frame's own value is put
    // back after each step for the passes that follow.
    time_.deltaTime = step;
    dispatch(hookLists_[1], [](Component& c) { c.fixedUpdate(); });
    forEachSystem([step](EngineSystem& s) { s.physicsStep(step); });
    scheduler_.runAfterPhysicsStep();
    time_.deltaTime = frameDelta;
  }
}

// ---------------------------------------------------------------------------------------------
// Objects

SceneObject* Engine::createObject(std::string name, SceneObject* parent) {
  // Appending together with a growing number keeps sceneOrder_ in line with the position in
  // objects_. The vector may reallocate, so do not call this while iterating over it; pointers to
  // the objects themselves stay valid.
  objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
  SceneObject* o = objects_.back().get();
  o->sceneOrder_ = nextSceneOrder_++;
  if (parent) o->setParent(parent, false);
  return o;
}

namespace {
void copyFields(const Component& src, Component& dst) {
  // Walks from the most derived type to its bases, since each type lists its own fields. toSelf
  // turns the component pointer into the one that the field functions of that type expect.
  for (const TypeInfo* t = src.typeInfo(); t; t = t->base)
    for (const FieldInfo& f : t->fields)
      f.copy(t->toSelf(&dst), t->toSelf(const_cast<Component*>(&src)));
}

void remapFields(Component& c, const CloneMap& map) {
  // Fields without a remap function keep the copied value.
  for (const TypeInfo* t = c.typeInfo(); t; t = t->base)
    for (const FieldInfo& f : t->fields)
      if (f.remap) f.remap(t->toSelf(&c), map);
}
}  // namespace

// Builds the objects and components of the copy and records each pair in the map, but leaves
// component fields alone: a field may refer to something further on in the subtree that has no
// copy yet. Components and children already marked for destruction are left out.
SceneObject* Engine::cloneTree(const SceneObject& src, SceneObject* parent, CloneMap& map,
                               std::vector<SceneObject*>& created) {
  SceneObject* copy = createObject(src.name(), nullptr);
  copy->tag_ = src.tag_;
  copy->layer_ = src.layer_;
  copy->static_ = src.static_;
  copy->active_ = src.active_;
  copy->transform_.setLocalPosition(src.transform_.localPosition());
  copy->transform_.setLocalRotation(src.transform_.localRotation());
  copy->transform_.setLocalScale(src.transform_.localScale());
  if (parent) copy->setParent(parent, false);
  map.objects[&src] = copy;
  created.push_back(copy);
  for (const auto& c : src.components_) {
    if (c->destroyPending_) continue;
    const TypeInfo* type = c->typeInfo();
    if (!type || !type->create) {
      log_.write("Cannot copy component " + c->typeName() + " of " + src.path() + ": its type is not registered");
      continue;
    }
    Component* cc = copy->addComponent(*type);
    cc->enabled_ = c->enabled_;
    map.components[c.get()] = cc;
  }
  for (const SceneObject* child : src.children_)
    if (!child->destroyPending_) cloneTree(*child, copy, map, created);
  return copy;
}

SceneObject* Engine::instantiate(const SceneObject& original, SceneObject* parent) {
  CloneMap map;
  std::vector<SceneObject*> created;
  SceneObject* root;
  {
    // Holds back lifecycle calls until the fields are filled. Its scope must close before
    // awakeLoaded, or nothing would wake.
    BuildGuard guard(*this);
    root = cloneTree(original, parent, map, created);
    root->setName(original.name() + "(Clone)");
    // Without a parent the copy becomes a root, so its local pose must take over the original's
    // world pose. An original at x 2 under a plain parent at x 10 gives a copy at x 12.
    if (!parent) {
      root->transform_.setPosition(original.transform_.position());
      root->transform_.setRotation(original.transform_.rotation());
      root->transform_.setLocalScale(original.transform_.lossyScale());
    }
    // Copying leaves references pointing at the originals; the second loop then redirects them
    // through the map, which is complete by now.
    for (const auto& [src, dst] : map.components) copyFields(*src, *dst);
    for (const auto& [src, dst] : map.components) remapFields(*dst, map);
  }
  awakeLoaded(created);
  return root;
}

void Engine::destroy(SceneObject* object, float delay) {
  if (!object || object->destroyPending_) return;
  if (delay > 0) {
    // The due time is on the scaled clock, so a delay stands still while timeScale is zero. The
    // object is not marked until then and stays in use.
    delayedDestroys_.push_back({object, time_.time + delay});
    return;
  }
  std::vector<SceneObject*> subtree;
  object->collectSubtree(subtree);
  // Marks the whole subtree now, so that finders and hooks pass over it for the rest of the frame.
  // Only its top is queued, because flushDestroys collects the subtree again.
  for (SceneObject* o : subtree) {
    o->destroyPending_ = true;
    for (const auto& c : o->components_) c->destroyPending_ = true;
  }
  pendingDestroy_.push_back(object);
}

void Engine::destroy(Component* component) {
  if (!component || component->destroyPending_) return;
  component->destroyPending_ = true;
  pendingComponentDestroys_.push_back(component);
}

void Engine::dontDestroyOnLoad(SceneObject* object) {
  if (!object) return;
  SceneObject* root = object;
  while (root->parent()) root = root->parent();
  if (root != object) log_.write("DontDestroyOnLoad only works for root objects: keeping " + root->name());
  // A second call leaves the object at its place among the survivors.
  if (root->survives_) return;
  root->survives_ = true;
  // Survivors lead the scene order, in the order they were marked: "the first found" is theirs.
  auto survives = [](const std::unique_ptr<SceneObject>& o) {
    const SceneObject* top = o.get();
    while (top->parent_) top = top->parent_;
    return top->survives_;
  };
  // The test climbs to the root, so children move along with it. With B already surviving in A, B,
  // C, D, marking D gives B, D, A, C. The flag must be set before this.
  std::stable_partition(objects_.begin(), objects_.end(), survives);
  renumberSceneOrder();
}

// Keeps the calls paired: onDisable goes only to a live component and onDestroy only to one that
// had its awake. The scheduler is cleared last, to catch what those two callbacks scheduled.
void Engine::retire(Component& c) {
  if (c.live_) {
    c.live_ = false;
    c.onDisable();
  }
  if (c.awoken_) c.onDestroy();
  scheduler_.dropOwner(c);
}

void Engine::flushDestroys() {
  for (auto& d : delayedDestroys_)
    if (d.object && time_.time >= d.due) {
      destroy(d.object.get());
      d.object.reset();
    }
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object; });

  // onDestroy may destroy more; keep going until nothing is left.
  while (!pendingDestroy_.empty() || !pendingComponentDestroys_.empty()) {
    std::vector<SceneObject*> roots;
    // Takes the queues as one batch; whatever the callbacks destroy meanwhile lands in the emptied
    // queues and makes another round.
    roots.swap(pendingDestroy_);
    std::vector<Component*> comps;
    comps.swap(pendingComponentDestroys_);
    std::unordered_set<const Component*> deadComponents;
    std::unordered_set<const SceneObject*> deadObjects;

    for (Component* c : comps) {
      if (deadComponents.count(c)) continue;
      retire(*c);
      deadComponents.insert(c);
    }
    for (SceneObject* root : roots) {
      std::vector<SceneObject*> subtree;
      root->collectSubtree(subtree);
      for (SceneObject* o : subtree) {
        // The set lets a component that was destroyed on its own, and is also part of a dying
        // object, be retired once.
        for (const auto& c : o->components_)
          if (deadComponents.insert(c.get()).second) retire(*c);
        deadObjects.insert(o);
      }
      // A child queued before its parent is unhooked here, so the parent's subtree no longer
      // includes it.
      if (SceneObject* p = root->parent_) std::erase(p->children_, root);
      root->parent_ = nullptr;
    }
    auto dead = [&](const Component* c) { return deadComponents.count(c) > 0; };
    // Every list of raw component pointers is cleaned before the owners are erased below, while
    // the pointers still lead to existing components.
    for (auto& list : hookLists_) std::erase_if(list, dead);
    std::erase_if(newComponents_, dead);
    std::erase_if(pendingStarts_, dead);
    for (auto& [type, list] : typedLists_)
      std::erase_if(list.members, [&](const Component* c) { return deadComponents.count(c) > 0; });
    for (const auto& o : objects_)
      if (!deadObjects.count(o.get()))
        std::erase_if(o->components_, [&](const auto& c) { return deadComponents.count(c.get()) > 0; });
    std::erase_if(objects_, [&](const auto& o) { return deadObjects.count(o.get()) > 0; });
  }
}

// ---------------------------------------------------------------------------------------------
// Finding

SceneObject* Engine::findWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (o->tag_ == tag && !o->destroyPending_ && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<SceneObject*> Engine::findAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  for (const auto& o : objects_)
    if (o->tag_ == tag && !o->destroyPending_ && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

SceneObject* Engine::find(std::string_view nameOrPath) const {
  std::size_t slash = nameOrPath.find('/');
  if (slash == std::string_view::npos) {
    for (const auto& o : objects_)
      if (o->name_ == nameOrPath && !o->destroyPending_ && o->activeInHierarchy()) return o.get();
    return nullptr;
  }
  std::string_view rootName = nameOrPath.substr(0, slash);
  // Several roots may share the name, so the search goes on until one of them has an active object
  // at the rest of the path. For "Canvas/HUD" the root is "Canvas" and the rest is "HUD".
  for (const auto& o : objects_) {
    if (o->parent_ || o->name_ != rootName || o->destroyPending_) continue;
    SceneObject* found = o->findChild(nameOrPath.substr(slash + 1));
    if (found && found->activeInHierarchy()) return found;
  }
  return nullptr;
}

bool Engine::inSceneOrder(const Component* a, const Component* b) {
  std::uint64_t oa = a->object_->sceneOrder_, ob = b->object_->sceneOrder_;
  return oa != ob ? oa < ob : a->sequence_ < b->sequence_;
}

// Returns the cached list itself, including inactive components and those marked for destruction,
// so callers have to filter. Creating a component may change the list, so the reference should not
// be held across such calls. Sorting is put off until a search needs it.
const std::vector<Component*>& Engine::componentsOfType(std::type_index type, bool (*matches)(const Component*)) const {
  auto [it, fresh] = typedLists_.try_emplace(type);
  TypedList& list = it->second;
  if (fresh) {
    list.matches = matches;
    for (const auto& o : objects_)
      for (const auto& c : o->components_)
        if (matches(c.get())) list.members.push_back(c.get());
  }
  if (!list.sorted) {
    std::stable_sort(list.members.begin(), list.members.end(), inSceneOrder);
    list.sorted = true;
  }
  return list.members;
}

void Engine::addToTypedLists(Component& c) const {
  for (auto& [type, list] : typedLists_) {
    bool is;
    if (const TypeInfo* t = c.typeInfo()) {
      // The match is worked out once for each registered type and then looked up, which spares a
      // dynamic_cast for every further component of that type.
      auto [known, fresh] = list.matchesType.try_emplace(t, false);
      if (fresh) known->second = list.matches(&c);
      is = known->second;
    } else {
      is = list.matches(&c);
    }
    if (!is) continue;
    // Comparing with the last member is enough to notice a break in the order. If that one sits on
    // object 7 and the new one on object 3, the next search sorts the list.
    if (!list.members.empty() && inSceneOrder(&c, list.members.back())) list.sorted = false;
    list.members.push_back(&c);
  }
}

// Objects come and go at the end of the order; only dontDestroyOnLoad and scene switches move
// them, and then the whole order is numbered again.
void Engine::renumberSceneOrder() {
  nextSceneOrder_ = 1;
  for (const auto& o : objects_) o->sceneOrder_ = nextSceneOrder_++;
  for (auto& [type, list] : typedLists_) list.sorted = false;
}

Component* Engine::findObjectOfType(const TypeInfo& type) const {
  // Scans the scene on each call, unlike the template version, which uses the typed lists.
  for (const auto& o : objects_)
    if (!o->destroyPending_ && o->activeInHierarchy())
      if (Component* c = o->getComponent(type)) return c;
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Operations by name

bool Engine::call(Component& target, std::string_view op, const OpArg& arg) {
  const TypeInfo* type = target.typeInfo();
  auto [info, owner] = type ? type->findOp(op) : std::pair<const OpInfo*, const TypeInfo*>{nullptr, nullptr};
  if (!info) {
    log_.write("Trying to call " + target.typeName() + "." + std::string(op) + ", which it does not have");
    return false;
  }
  // The operation may belong to a base type, so the pointer is converted for the type that
  // declares it.
  info->call(owner->toSelf(&target), arg);
  return true;
}

int Engine::callOnObject(SceneObject& object, std::string_view op) {
  std::vector<Component*> comps;
  // Works on a copy because an operation may add components to the object. The destroy mark is
  // checked at each turn, so a component destroyed by an earlier operation is passed over.
  for (const auto& c : object.components_) comps.push_back(c.get());
  int reached = 0;
  for (Component* c : comps) {
    if (c->destroyPending_ || !c->typeInfo()) continue;
    auto [info, owner] = c->typeInfo()->findOp(op);
    if (info) {
      info->call(owner->toSelf(c), OpArg{});
      ++reached;
    }
  }
  return reached;
}

// ---------------------------------------------------------------------------------------------
// Scenes

bool Engine::sceneExists(const std::string& name) const { return SceneLoader::sceneExists(*this, name); }

std::string Engine::sceneSetting(const std::string& key) const {
  auto it = sceneSettings_.find(key);
  return it == sceneSettings_.end() ? std::string() : it->second;
}

bool Engine::loadSceneNow(const std::string& name, SceneReport& report) {
  SceneLoader loader(*this);
  std::vector<SceneObject*> created;
  std::unordered_map<std::string, std::string> settings;
  bool ok;
  {
    BuildGuard guard(*this);
    ok = loader.loadScene(name, report, created, settings);
  }
  if (!ok) {
    // These objects were built under the guard and have not had their awake, so retire makes no
    // callbacks on them.
    for (SceneObject* o : created)
      if (!o->parent()) destroy(o);
    flushDestroys();
    return false;
  }
  if (!report.issues.empty()) log_.write(report.text());  // warnings of data the scene can live with
  // The new scene waits aside, out of the finders' sight, while the old one is torn down: an old
  // onDisable or onDestroy never meets a new object before its awake.
  std::unordered_set<const SceneObject*> fresh(created.begin(), created.end());
  std::vector<std::unique_ptr<SceneObject>> staged;
  for (auto& o : objects_)
    if (fresh.count(o.get())) staged.push_back(std::move(o));
  // Moving objects out left null entries, which the loops over objects_ would dereference.
  std::erase_if(objects_, [](const auto& o) { return !o; });
  tearDownScene();
  // The new objects line up behind the survivors, and the renumbering makes their scene order
  // match.
  for (auto& o : staged) objects_.push_back(std::move(o));
  renumberSceneOrder();
  forEachSystem([](EngineSystem& s) { s.sceneUnloaded(); });
  // Name and settings are replaced before awakeLoaded, so that the new components already read
  // those of their own scene.
  sceneName_ = name;
  sceneSettings_ = std::move(settings);
  awakeLoaded(created);
  releaseFreedMemory();
  framesToRelease = kFramesToSecondRelease;
  return true;
}

void Engine::tearDownScene() {
  // What the old scene creates while it goes (in onDisable, onDestroy) goes with it, unless it is
  // marked to survive. A teardown that keeps making objects is cut off rather than left to spin.
  constexpr int kMaxRounds = 16;
  for (int round = 0;; ++round) {
    for (const auto& o : objects_)
      if (!o->parent_ && !o->survives_) destroy(o.get());
    // Reached with empty queues once no root is left that should go. Otherwise the flush may have
    // run callbacks that made new objects, so the roots are checked again.
    if (pendingDestroy_.empty() && pendingComponentDestroys_.empty()) return;
    flushDestroys();
    if (round == kMaxRounds) {
      log_.write("Scene teardown: the old scene kept creating objects while it was destroyed; the last of them stay");
      return;
    }
  }
}

void Engine::loadScene(const std::string& name) {
  if (!sceneExists(name)) {
    log_.write("Scene '" + name + "' couldn't be loaded: there is no such scene");
    return;
  }
  // The last request wins: this drops a pending asynchronous load, as loadSceneAsync clears a
  // pending name. The caller's handle to a dropped load simply stops advancing.
  requestedScene_ = name;
  asyncLoad_.reset();
}

std::shared_ptr<AsyncLoad> Engine::loadSceneAsync(const std::string& name) {
  auto load = std::make_shared<AsyncLoad>();
  load->scene = name;
  if (!sceneExists(name)) {
    log_.write("Scene '" + name + "' couldn't be loaded: there is no such scene");
    // The caller gets a handle here as well and reads the failure from it, not from a null
    // pointer.
    load->failed = true;
    return load;
  }
  requestedScene_.clear();
  asyncLoad_ = load;
  asyncFramesAtReady_ = 0;
  return load;
}

void Engine::advanceAsyncLoad() {
  if (!asyncLoad_) return;
  // Progress climbs over a few frames, holds at 0.9 for at least one frame, then the switch.
  if (asyncLoad_->progress < 0.9f) {
    // Progress shows 0.3, 0.6 and 0.9 at the end of three successive frames; the fourth call
    // requests the switch.
    asyncLoad_->progress = std::min(0.9f, asyncLoad_->progress + 0.3f);
    return;
  }
  if (++asyncFramesAtReady_ >= 1) requestedScene_ = asyncLoad_->scene;
}

void Engine::performSceneSwitch() {
  if (requestedScene_.empty()) return;
  // Request and handle are taken out before loading, so a scene requested by an awake of the new
  // scene is kept for the end of the next frame.
  std::string name = std::move(requestedScene_);
  requestedScene_.clear();
  std::shared_ptr<AsyncLoad> load = std::move(asyncLoad_);
  asyncLoad_.reset();
  if (onSceneSwitch) onSceneSwitch(name);
  SceneReport report;
  bool ok = loadSceneNow(name, report);
  if (!ok) log_.write(report.text());
  if (load) {
    // After a failure progress stays at 0.9 and isDone stays false, so a waiting caller has to
    // look at failed too.
    load->failed = !ok;
    load->isDone = ok;
    if (ok) load->progress = 1.0f;
  }
}

}  // namespace engine
