// The engine: owns the scene's objects, the clock, the scheduler, the type registry, the log and
// the random numbers, and runs the frame. There is no hidden global: a test creates a fresh one.
//
// A frame (frame()):
//   start of pending components; physics steps of 0.02 s scaled time (fixedUpdate of components,
//   then each system's physicsStep with its trigger notifications, then routines waiting for a
//   step); update; due delayed calls and routines; systems' afterUpdate (tweens); lateUpdate;
//   the immediate-mode GUI pass (onGUI, then systems' gui); systems' render; end-of-frame routines;
//   deferred destroys; a requested scene switch (the last request of the frame wins).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

struct SceneReport;
class KeyValueStore;

// A platform service that joins the frame: physics, navigation, tweens, rendering, audio...
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void frameBegin() {}                // input polling, before anything else
  virtual void physicsStep(float /*step*/) {} // after the components' fixedUpdate
  virtual void afterUpdate() {}               // after delayed calls and routines (tweens)
  virtual void gui() {}                       // the immediate-mode pass, after onGUI
  virtual void render() {}
  virtual void sceneUnloaded() {}             // every object of the old scene is gone
};

// Progress of an asynchronous scene load: up to 0.9 until the switch, which happens at the end
// of a frame after progress has shown 0.9 for at least one frame.
struct AsyncLoad {
  std::string scene;
  float progress = 0;
  bool isDone = false;
  bool failed = false;
};

struct EngineOptions {
  std::uint64_t seed = 1;
  std::string assetDir;     // empty: the default asset folder
  std::string dataDir;      // where saved progress lives; empty: the user's data folder
  bool strictScenes = false;  // scene warnings count as errors (tests)
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The most recently created engine still alive, for process-wide helpers of the game.
  static Engine* current();

  TypeRegistry& types() { return types_; }
  Log& log() { return log_; }
  Random& random() { return random_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Scheduler& scheduler() { return scheduler_; }
  const EngineOptions& options() const { return options_; }
  const std::string& assetDir() const { return assetDir_; }
  // The persistent key/value store (opened on first use; a damaged file is kept aside and logged).
  KeyValueStore& prefs();

  // ---- Objects ------------------------------------------------------------------------------
  // A new active object at the end of the scene order (under `parent`, keeping local pose zero).
  SceneObject* createObject(std::string name, SceneObject* parent = nullptr);
  // Copies `original` and its subtree (components by their registered fields) to the end of the
  // scene order, named "<name>(Clone)". References inside the subtree point at the copies.
  // Active components of the copy get awake and onEnable inside this call.
  SceneObject* instantiate(const SceneObject& original, SceneObject* parent = nullptr);
  // Marks the object (and subtree) for destruction at the end of the frame, or after `delay`.
  void destroy(SceneObject* object, float delay = 0);
  void destroy(Component* component);
  // The object's root survives scene switches and moves to the front of the scene order, after
  // the survivors marked before it.
  void dontDestroyOnLoad(SceneObject* object);
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

  // ---- Finding (active objects only, in scene order) ------------------------------------------
  // Finding by type does not scan the scene: the first search for a type starts a list of that
  // type's components, kept up to date as components come and go, so systems that look a type
  // up every frame (listeners, cameras, lights) pay for those components only.
  SceneObject* findWithTag(std::string_view tag) const;
  std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
  // By name, or by a path of names from a root ("Canvas/HUD/UseButton").
  SceneObject* find(std::string_view nameOrPath) const;
  Component* findObjectOfType(const TypeInfo& type) const;
  template <class T> T* findObjectOfType() const;
  template <class T> std::vector<T*> findObjectsOfType() const;

  // ---- Operations by name -------------------------------------------------------------------
  // Calls the most derived operation `op` of the component; false (and a log line) when it has none.
  bool call(Component& target, std::string_view op, const OpArg& arg = {});
  // Calls `op` on every component of the object that has it (animation events, tween
  // completions); returns how many components it reached.
  int callOnObject(SceneObject& object, std::string_view op);

  // ---- Scenes -------------------------------------------------------------------------------
  // Loads at once, replacing every object that does not survive loads. The new scene is built
  // aside first; then the old one is torn down (whatever it creates meanwhile goes too, unless
  // marked to survive), and only then do the new objects join the scene order and wake. False
  // with a report of the data errors when the scene cannot be built; the current objects stay then.
  bool loadSceneNow(const std::string& name, SceneReport& report);
  // Requests a switch at the end of this frame (the last request of a frame wins). An unknown
  // scene is logged and ignored.
  void loadScene(const std::string& name);
  std::shared_ptr<AsyncLoad> loadSceneAsync(const std::string& name);
  const std::string& sceneName() const { return sceneName_; }
  bool sceneExists(const std::string& name) const;
  // Setting of the loaded scene's "settings" object, as raw JSON text ("" when absent).
  std::string sceneSetting(const std::string& key) const;
  // Runs awake and onEnable of every active component of the given objects, in execution order
  // and then scene order. Used by the scene loader after it has built and filled every object.
  void awakeLoaded(const std::vector<SceneObject*>& objects);
  // Starts the component if it has not started yet; true when it may receive calls (live, not
  // being destroyed). Systems call it before delivering triggers, taps and the like.
  bool readyForCalls(Component& c);

  // While one lives, objects and components are being built: their lifecycle calls wait until
  // awakeLoaded (the scene loader and the validator build through it).
  class BuildGuard {
   public:
    explicit BuildGuard(Engine& e) : engine_(e) { ++engine_.building_; }
    ~BuildGuard() { --engine_.building_; }
    BuildGuard(const BuildGuard&) = delete;
    BuildGuard& operator=(const BuildGuard&) = delete;

   private:
    Engine& engine_;
  };

  // ---- Frame --------------------------------------------------------------------------------
  // One frame that took `realSeconds` of wall-clock time (clamped to Time::maximumDeltaTime).
  void frame(float realSeconds);
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // ---- Systems ------------------------------------------------------------------------------
  template <class S> S* system() const;
  // Safe at any time, also from inside a system's hook: the new system joins the running phase.
  template <class S> S& addSystem(std::unique_ptr<S> system);
  // Services: one object per interface type that modules offer each other (the 2D drawing
  // surface, the input state...). Not owned; null when nothing offers one (headless tests).
  template <class S> S* service() const {
    auto it = services_.find(std::type_index(typeid(S)));
    return it == services_.end() ? nullptr : static_cast<S*>(it->second);
  }
  template <class S> void setService(S* s) {
    if (s) services_[std::type_index(typeid(S))] = s;
    else services_.erase(std::type_index(typeid(S)));
  }

  // Called with every scene switch request made (tests and tools watch these).
  std::function<void(const std::string&)> onSceneSwitch;

 private:
  friend class SceneObject;
  friend class Component;
  struct DelayedDestroy {
    Ref<SceneObject> object;
    double due;
  };
  // Every component of one type (derived types included), in scene order once sorted.
  struct TypedList {
    bool (*matches)(const Component*);
    std::unordered_map<const TypeInfo*, bool> matchesType;  // answers cached by registered type
    std::vector<Component*> members;
    bool sorted = true;
  };
  const std::vector<Component*>& componentsOfType(std::type_index type, bool (*matches)(const Component*)) const;
  void addToTypedLists(Component& c) const;
  void renumberSceneOrder();
  static bool inSceneOrder(const Component* a, const Component* b);

  void registerComponent(Component& c);
  void syncLifecycle(Component& c);
  void syncSubtree(SceneObject& root, bool stopRoutines);
  void runPhysicsSteps();
  // Calls `hook` on the live components of `list`, in execution order, starting each first; the
  // components that became live and have not started yet are started where that order reaches
  // them, whether or not they have the hook.
  template <class Hook> void dispatch(const std::vector<Component*>& list, Hook hook);
  std::vector<Component*> takeStarts(const Component* after);
  static bool runsBefore(const Component* a, const Component* b);
  // By index, so a system added meanwhile neither invalidates the loop nor misses the phase.
  template <class Fn> void forEachSystem(Fn fn) {
    for (std::size_t i = 0; i < systems_.size(); ++i) fn(*systems_[i].second);
  }
  SceneObject* cloneTree(const SceneObject& src, SceneObject* parent, CloneMap& map,
                         std::vector<SceneObject*>& created);
  void retire(Component& c);
  void flushDestroys();
  void tearDownScene();  // every object that does not survive loads, and what they make meanwhile
  void performSceneSwitch();
  void advanceAsyncLoad();
  void mergeNewComponents();

  EngineOptions options_;
  std::string assetDir_;
  TypeRegistry types_;
  Log log_;
  Random random_;
  Time time_;
  Scheduler scheduler_;
  std::unique_ptr<KeyValueStore> prefs_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  // The components with each per-frame hook (by FrameHook bit), in execution order then creation.
  // Static scenery has none, so it costs the frame nothing.
  std::vector<Component*> hookLists_[4];
  std::vector<Component*> newComponents_;    // join the hook lists at the start of the next frame
  std::vector<Component*> pendingStarts_;    // became live before their start (may hold stale ones)
  std::uint64_t pendingStartsPushed_ = 0;
  std::vector<SceneObject*> pendingDestroy_;
  std::vector<Component*> pendingComponentDestroys_;
  int building_ = 0;  // while > 0, objects are being built: no lifecycle calls yet
  std::vector<DelayedDestroy> delayedDestroys_;
  unsigned long long nextSequence_ = 1;
  double physicsAccumulator_ = 0;
  std::string sceneName_;
  std::unordered_map<std::string, std::string> sceneSettings_;
  std::string requestedScene_;
  std::shared_ptr<AsyncLoad> asyncLoad_;
  int asyncFramesAtReady_ = 0;
  bool quitRequested_ = false;
  std::vector<std::pair<std::type_index, std::unique_ptr<EngineSystem>>> systems_;
  mutable std::unordered_map<std::type_index, TypedList> typedLists_;
  std::uint64_t nextSceneOrder_ = 1;
  std::unordered_map<std::type_index, void*> services_;
  Engine* previousCurrent_ = nullptr;
};

template <class T>
T* Engine::findObjectOfType() const {
  auto matches = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
  for (Component* c : componentsOfType(std::type_index(typeid(T)), matches))
    if (!c->destroyPending() && c->gameObject().activeInHierarchy())
      return dynamic_cast<T*>(c);
  return nullptr;
}

template <class T>
std::vector<T*> Engine::findObjectsOfType() const {
  std::vector<T*> out;
  auto matches = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
  for (Component* c : componentsOfType(std::type_index(typeid(T)), matches))
    if (!c->destroyPending() && c->gameObject().activeInHierarchy())
      out.push_back(dynamic_cast<T*>(c));
  return out;
}

template <class S>
S* Engine::system() const {
  for (const auto& [type, s] : systems_)
    if (type == std::type_index(typeid(S))) return static_cast<S*>(s.get());
  return nullptr;
}

template <class S>
S& Engine::addSystem(std::unique_ptr<S> system) {
  S& ref = *system;
  systems_.emplace_back(std::type_index(typeid(S)), std::move(system));
  return ref;
}

}  // namespace engine
