// Weak references to scene objects and components: a Ref reads empty once its target is destroyed.
#pragma once

#include <memory>

namespace engine {

// Base of everything a Ref can point at. The token lives as long as the target does.
class Trackable {
 public:
  Trackable() : token_(std::make_shared<char>(0)) {}
  Trackable(const Trackable&) : Trackable() {}
  Trackable& operator=(const Trackable&) { return *this; }
  virtual ~Trackable() = default;

  std::weak_ptr<char> lifeToken() const { return token_; }

 protected:
  // Called when the target is destroyed for good; every Ref to it reads empty from then on.
  void expireRefs() { token_.reset(); }

 private:
  std::shared_ptr<char> token_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target) {
    if (target) token_ = static_cast<const Trackable*>(target)->lifeToken();
  }
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return token_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { *this = Ref(); }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> token_;
};

}  // namespace engine
