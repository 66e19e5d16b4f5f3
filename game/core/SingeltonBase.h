// Base of a component of which one instance is shared by all scenes.
#pragma once

#include "engine/core/Engine.h"

template <class T>
class SingeltonBase : public engine::Component {
 public:
  // The stored instance; else the first T among the loaded objects; else a new hidden object
  // that survives scene loads, carrying a fresh T.
  static T* Instance() {
    if (instance_) return instance_.get();
    engine::Engine* e = engine::Engine::current();
    if (!e) return nullptr;
    if (T* found = e->findObjectOfType<T>()) {
      instance_ = found;
    } else {
      engine::SceneObject* holder = e->createObject(e->types().find<T>() ? e->types().find<T>()->name : "Singleton");
      e->dontDestroyOnLoad(holder);
      T* created = holder->addComponent<T>();
      if (!instance_) instance_ = created;
    }
    return instance_.get();
  }

  // The first instance created is kept; a later one neither replaces it nor removes itself.
  void awake() override {
    if (!instance_) instance_ = static_cast<T*>(this);
  }

  static void resetInstance() { instance_.reset(); }

 private:
  static inline engine::Ref<T> instance_;
};
