// The type registry: every component type (and every plain data record used in scene data)
// describes itself once, in a static `describe(TypeBuilder<T>&)`, chained over member pointers:
//
//   static void describe(engine::TypeBuilder<Door>& t) {
//     t.base<Interactable>().field("isOpen", &Door::isOpen).op("OpenDoor", &Door::OpenDoor);
//   }
//
// Scene data sets fields by name; delayed calls, button clicks and animation events call operations
// by name. A name resolves to the most derived class's field or operation.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/DataNode.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {

class Component;
class Engine;
class SceneObject;
class TypeRegistry;
struct TypeInfo;
template <class T>
class TypeBuilder;

// An operation's optional argument, as scene data and buttons pass it.
using OpArg = std::variant<std::monostate, int, float, std::string>;

// Where a copied subtree's references must point instead (instancing a template).
struct CloneMap {
  std::unordered_map<const SceneObject*, SceneObject*> objects;
  std::unordered_map<const Component*, Component*> components;
};

// What reading a field may ask of the loader.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  // Resolves an object path (reporting an error at `at` and returning null when it fails).
  virtual SceneObject* resolveObject(const std::string& path, const DataNode& at) = 0;
  virtual void error(const DataNode& at, const std::string& message) = 0;
  virtual TypeRegistry& registry() = 0;
  // The engine the data is loaded into (its asset folder, its log).
  virtual Engine& engine() = 0;
};

struct FieldInfo {
  std::string name;
  std::string typeName;
  std::function<bool(void* self, const DataNode&, FieldContext&)> read;
  std::function<void(void* dst, const void* src)> copy;
  std::function<void(void* self, const CloneMap&)> remap;  // empty when the field holds no reference
  // Required references must be set in scene data: the loader reports an empty one.
  bool required = false;
  std::function<bool(const void* self)> isEmpty;  // references and lists of them only
};

struct OpInfo {
  enum class Arg { None, Int, Float, String };
  std::string name;
  Arg arg = Arg::None;
  std::function<void(void* self, const OpArg&)> call;
};

// Per-frame hooks of a component, as bits.
enum FrameHook : std::uint8_t { HookUpdate = 1, HookFixedUpdate = 2, HookLateUpdate = 4, HookGui = 8 };
inline constexpr std::uint8_t kAllFrameHooks = HookUpdate | HookFixedUpdate | HookLateUpdate | HookGui;

// Which hooks T overrides. A hook that cannot be named from here (a private override) counts.
template <class T>
constexpr std::uint8_t frameHooksOf() {
  using Base = void (Component::*)();
  std::uint8_t hooks = 0;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::update), Base>; }) hooks |= HookUpdate;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::fixedUpdate), Base>; }) hooks |= HookFixedUpdate;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::lateUpdate), Base>; }) hooks |= HookLateUpdate;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::onGUI), Base>; }) hooks |= HookGui;
  return hooks;
}

struct TypeInfo {
  std::string name;
  std::type_index id = typeid(void);
  const TypeInfo* base = nullptr;
  bool isComponent = false;
  int executionOrder = 0;  // lower runs first; components of one order run in scene order
  // The per-frame hooks (FrameHook bits) the type overrides: the frame calls only those.
  std::uint8_t frameHooks = kAllFrameHooks;
  std::function<std::unique_ptr<Component>()> create;  // empty for abstract types and records
  std::function<void*(Component*)> toSelf;             // a component as this type's pointer
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;
  // A check of a built instance's data as a whole (fields that must agree, a tag the type must
  // know); each problem it appends is reported by the loader like a field error.
  std::function<void(const void* self, std::vector<std::string>& problems)> check;
  // The same for data the type can live with (it falls back to something safe): reported as
  // warnings, which fail only a strict load.
  std::function<void(const void* self, std::vector<std::string>& problems)> warningCheck;

  bool isA(const TypeInfo* other) const;
  // Field or operation of this type or the nearest base that has it, with the type that owns it.
  std::pair<const FieldInfo*, const TypeInfo*> findField(std::string_view fieldName) const;
  std::pair<const OpInfo*, const TypeInfo*> findOp(std::string_view opName) const;
  std::vector<std::string> allFieldNames() const;
};

// ---------------------------------------------------------------------------------------------
// Field codecs: how a value of type T is read from scene data and remapped when copied.
// Modules add their own value types (sound clips, meshes) by specialising FieldCodec.

template <class T, class = void>
struct FieldCodec;

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsRefList : std::false_type {};
template <class T>
struct IsRefList<std::vector<Ref<T>>> : std::true_type {};

template <class T, class = void>
struct IsRecord : std::false_type {};
template <class T>
struct IsRecord<T, std::void_t<decltype(T::describe(std::declval<TypeBuilder<T>&>()))>>
    : std::bool_constant<!std::is_base_of_v<Component, T>> {};

namespace detail {
bool readNumberArray(const DataNode& node, float* out, std::size_t minCount, std::size_t maxCount, FieldContext& ctx,
                     const char* what);
bool readEnum(const DataNode& node, std::type_index type, int& out, FieldContext& ctx);
bool readRecord(const DataNode& node, std::type_index type, void* self, FieldContext& ctx);
void remapRecord(std::type_index type, void* self, const CloneMap& map, TypeRegistry* registry);
Component* findComponentOn(SceneObject& object, const std::function<bool(Component*)>& matches);
Component* remapComponent(const CloneMap& map, Component* c);
SceneObject* remapObject(const CloneMap& map, SceneObject* o);
}  // namespace detail

template <>
struct FieldCodec<bool> {
  static const char* typeName() { return "bool"; }
  static bool read(const DataNode& n, bool& v, FieldContext& ctx) {
    if (!n.isBool()) { ctx.error(n, "expected true or false, found " + n.describe()); return false; }
    v = n.asBool();
    return true;
  }
};

template <>
struct FieldCodec<int> {
  static const char* typeName() { return "int"; }
  static bool read(const DataNode& n, int& v, FieldContext& ctx) {
    if (!n.isInt()) { ctx.error(n, "expected a whole number in int range, found " + n.describe()); return false; }
    v = static_cast<int>(n.asInteger());
    return true;
  }
};

template <>
struct FieldCodec<float> {
  static const char* typeName() { return "float"; }
  static bool read(const DataNode& n, float& v, FieldContext& ctx) {
    if (!n.isFloat()) { ctx.error(n, "expected a number in float range, found " + n.describe()); return false; }
    v = static_cast<float>(n.asNumber());
    return true;
  }
};

template <>
struct FieldCodec<std::string> {
  static const char* typeName() { return "string"; }
  static bool read(const DataNode& n, std::string& v, FieldContext& ctx) {
    if (!n.isString()) { ctx.error(n, "expected a string, found " + n.describe()); return false; }
    v = n.asString();
    return true;
  }
};

template <>
struct FieldCodec<Vec2> {
  static const char* typeName() { return "Vec2"; }
  static bool read(const DataNode& n, Vec2& v, FieldContext& ctx) {
    float f[2];
    if (!detail::readNumberArray(n, f, 2, 2, ctx, "[x, y]")) return false;
    v = {f[0], f[1]};
    return true;
  }
};

template <>
struct FieldCodec<Vec3> {
  static const char* typeName() { return "Vec3"; }
  static bool read(const DataNode& n, Vec3& v, FieldContext& ctx) {
    float f[3];
    if (!detail::readNumberArray(n, f, 3, 3, ctx, "[x, y, z]")) return false;
    v = {f[0], f[1], f[2]};
    return true;
  }
};

// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<Quat> {
  static const char* typeName() { return "Euler angles"; }
  static bool read(const DataNode& n, Quat& v, FieldContext& ctx) {
    float f[3];
    if (!detail::readNumberArray(n, f, 3, 3, ctx, "[pitch, yaw, roll]")) return false;
    v = Quat::euler(f[0], f[1], f[2]);
    return true;
  }
};

template <>
struct FieldCodec<Color> {
  static const char* typeName() { return "Color"; }
  static bool read(const DataNode& n, Color& v, FieldContext& ctx) {
    float f[4] = {1, 1, 1, 1};
    if (!detail::readNumberArray(n, f, 3, 4, ctx, "[r, g, b] or [r, g, b, a]")) return false;
    v = {f[0], f[1], f[2], f[3]};
    return true;
  }
};

template <>
struct FieldCodec<Rect> {
  static const char* typeName() { return "Rect"; }
  static bool read(const DataNode& n, Rect& v, FieldContext& ctx) {
    float f[4];
    if (!detail::readNumberArray(n, f, 4, 4, ctx, "[x, y, width, height]")) return false;
    v = {f[0], f[1], f[2], f[3]};
    return true;
  }
};

// Enums: a whole number, or one of the names the enum registered (TypeRegistry::addEnum).
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static const char* typeName() { return "enum"; }
  static bool read(const DataNode& n, E& v, FieldContext& ctx) {
    int i = 0;
    if (!detail::readEnum(n, typeid(E), i, ctx)) return false;
    v = static_cast<E>(i);
    return true;
  }
};

// References: an object path within the file; for a component type, the first such component
// on that object. null leaves the reference empty.
template <class T>
struct FieldCodec<Ref<T>> {
  static const char* typeName() { return "reference"; }
  static bool read(const DataNode& n, Ref<T>& v, FieldContext& ctx) {
    if (n.isNull()) { v.reset(); return true; }
    if (!n.isString()) { ctx.error(n, "expected an object path or null, found " + n.describe()); return false; }
    SceneObject* object = ctx.resolveObject(n.asString(), n);
    if (!object) return false;
    if constexpr (std::is_same_v<T, SceneObject>) {
      v = object;
    } else {
      Component* c = detail::findComponentOn(*object, [](Component* x) { return dynamic_cast<T*>(x) != nullptr; });
      if (!c) { ctx.error(n, "\"" + n.asString() + "\" has no component of the referenced type"); return false; }
      v = dynamic_cast<T*>(c);
    }
    return true;
  }
  static void remap(Ref<T>& v, const CloneMap& map, TypeRegistry*) {
    if constexpr (std::is_same_v<T, SceneObject>) {
      if (SceneObject* o = v.get()) v = detail::remapObject(map, o);
    } else {
      if (T* c = v.get()) v = dynamic_cast<T*>(detail::remapComponent(map, c));
    }
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static std::string typeNameOf() { return std::string("list of ") + FieldCodec<T>::typeName(); }
  static const char* typeName() { return "list"; }
  static bool read(const DataNode& n, std::vector<T>& v, FieldContext& ctx) {
    if (!n.isArray()) { ctx.error(n, "expected a list, found " + n.describe()); return false; }
    std::vector<T> out(n.size());
    bool ok = true;
    for (std::size_t i = 0; i < n.size(); ++i) ok = FieldCodec<T>::read(n[i], out[i], ctx) && ok;
    if (ok) v = std::move(out);
    return ok;
  }
  static void remap(std::vector<T>& v, const CloneMap& map, TypeRegistry* registry) {
    if constexpr (requires(T& x) { FieldCodec<T>::remap(x, map, registry); })
      for (T& x : v) FieldCodec<T>::remap(x, map, registry);
  }
};

// Plain records (a struct with a static describe) are JSON objects of their fields.
template <class T>
struct FieldCodec<T, std::enable_if_t<IsRecord<T>::value>> {
  static const char* typeName() { return "record"; }
  static bool read(const DataNode& n, T& v, FieldContext& ctx) {
    T fresh{};
    if (!detail::readRecord(n, typeid(T), &fresh, ctx)) return false;
    v = std::move(fresh);
    return true;
  }
  static void remap(T& v, const CloneMap& map, TypeRegistry* registry) {
    detail::remapRecord(typeid(T), &v, map, registry);
  }
};

// ---------------------------------------------------------------------------------------------

template <class T>
class TypeBuilder {
 public:
  TypeBuilder(TypeRegistry& registry, TypeInfo& info) : registry_(registry), info_(info) {}

  template <class B>
  TypeBuilder& base();

  template <class F>
  TypeBuilder& field(const char* name, F T::*member) {
    FieldInfo f;
    f.name = name;
    if constexpr (requires { FieldCodec<F>::typeNameOf(); }) f.typeName = FieldCodec<F>::typeNameOf();
    else f.typeName = FieldCodec<F>::typeName();
    f.read = [member](void* self, const DataNode& n, FieldContext& ctx) {
      return FieldCodec<F>::read(n, static_cast<T*>(self)->*member, ctx);
    };
    f.copy = [member](void* dst, const void* src) {
      static_cast<T*>(dst)->*member = static_cast<const T*>(src)->*member;
    };
    if constexpr (requires(F& x, const CloneMap& m) { FieldCodec<F>::remap(x, m, nullptr); }) {
      TypeRegistry* reg = &registry_;
      f.remap = [member, reg](void* self, const CloneMap& map) {
        FieldCodec<F>::remap(static_cast<T*>(self)->*member, map, reg);
      };
    }
    if constexpr (IsRef<F>::value)
      f.isEmpty = [member](const void* self) { return !(static_cast<const T*>(self)->*member); };
    // A required list of references must name at least one object.
    if constexpr (IsRefList<F>::value)
      f.isEmpty = [member](const void* self) { return (static_cast<const T*>(self)->*member).empty(); };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // A field that scene data writes through its setter, which clamps or checks what it is given
  // just as it does at run time.
  template <class F>
  TypeBuilder& field(const char* name, F T::*member, void (T::*setter)(F)) {
    field(name, member);
    info_.fields.back().read = [member, setter](void* self, const DataNode& n, FieldContext& ctx) {
      F value = static_cast<T*>(self)->*member;
      if (!FieldCodec<F>::read(n, value, ctx)) return false;
      (static_cast<T*>(self)->*setter)(std::move(value));
      return true;
    };
    return *this;
  }

  // Marks the field just added as one that scene data must set (a reference used untested).
  TypeBuilder& required() {
    if (info_.fields.empty() || !info_.fields.back().isEmpty)
      throw std::logic_error("required() follows a reference field of " + info_.name);
    info_.fields.back().required = true;
    return *this;
  }

  // A check of the whole loaded instance; the loader reports every problem it appends.
  TypeBuilder& check(void (*fn)(const T& self, std::vector<std::string>& problems)) {
    info_.check = [fn](const void* self, std::vector<std::string>& problems) {
      fn(*static_cast<const T*>(self), problems);
    };
    return *this;
  }

  // A check whose problems the loader reports as warnings (see TypeInfo::warningCheck).
  TypeBuilder& warnings(void (*fn)(const T& self, std::vector<std::string>& problems)) {
    info_.warningCheck = [fn](const void* self, std::vector<std::string>& problems) {
      fn(*static_cast<const T*>(self), problems);
    };
    return *this;
  }

  TypeBuilder& op(const char* name, void (T::*fn)()) {
    info_.ops.push_back({name, OpInfo::Arg::None, [fn](void* self, const OpArg&) { (static_cast<T*>(self)->*fn)(); }});
    return *this;
  }
  TypeBuilder& op(const char* name, void (T::*fn)(int)) {
    info_.ops.push_back({name, OpInfo::Arg::Int, [fn](void* self, const OpArg& a) {
                           (static_cast<T*>(self)->*fn)(std::holds_alternative<int>(a) ? std::get<int>(a) : 0);
                         }});
    return *this;
  }
  TypeBuilder& op(const char* name, void (T::*fn)(float)) {
    info_.ops.push_back({name, OpInfo::Arg::Float, [fn](void* self, const OpArg& a) {
                           float v = std::holds_alternative<float>(a)  ? std::get<float>(a)
                                     : std::holds_alternative<int>(a) ? static_cast<float>(std::get<int>(a))
                                                                       : 0.0f;
                           (static_cast<T*>(self)->*fn)(v);
                         }});
    return *this;
  }
  TypeBuilder& op(const char* name, void (T::*fn)(std::string)) {
    info_.ops.push_back({name, OpInfo::Arg::String, [fn](void* self, const OpArg& a) {
                           (static_cast<T*>(self)->*fn)(std::holds_alternative<std::string>(a) ? std::get<std::string>(a)
                                                                                               : std::string());
                         }});
    return *this;
  }

  TypeBuilder& executionOrder(int order) {
    info_.executionOrder = order;
    return *this;
  }

 private:
  TypeRegistry& registry_;
  TypeInfo& info_;
};

class TypeRegistry {
 public:
  TypeRegistry();
  ~TypeRegistry();
  TypeRegistry(const TypeRegistry&) = delete;
  TypeRegistry& operator=(const TypeRegistry&) = delete;

  // Registers a component type or a plain record under `name`, running T::describe when T has one.
  template <class T>
  TypeInfo& add(std::string name) {
    TypeInfo& info = insert(std::move(name), typeid(T));
    if constexpr (std::is_base_of_v<Component, T>) {
      info.isComponent = true;
      info.frameHooks = frameHooksOf<T>();
      if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.create = [] { return std::unique_ptr<Component>(new T()); };
      info.toSelf = [](Component* c) -> void* { return static_cast<T*>(c); };
    }
    if constexpr (requires(TypeBuilder<T>& b) { T::describe(b); }) {
      TypeBuilder<T> builder(*this, info);
      T::describe(builder);
    }
    return info;
  }

  template <class E>
  void addEnum(std::vector<std::pair<std::string, int>> names) {
    enums_[std::type_index(typeid(E))] = std::move(names);
  }
  const std::vector<std::pair<std::string, int>>* enumNames(std::type_index type) const;

  const TypeInfo* find(std::string_view name) const;
  const TypeInfo* find(std::type_index type) const;
  template <class T>
  const TypeInfo* find() const { return find(std::type_index(typeid(T))); }
  std::vector<std::string> names() const;

 private:
  TypeInfo& insert(std::string name, std::type_index type);

  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, TypeInfo*> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
  std::unordered_map<std::type_index, std::vector<std::pair<std::string, int>>> enums_;
};

template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::base() {
  static_assert(std::is_base_of_v<B, T>, "base<B>() needs B to be a base class of T");
  info_.base = registry_.template find<B>();
  if (!info_.base) throw std::logic_error("register the base type of " + info_.name + " first");
  return *this;
}

// The closest name to `name` among `candidates`, for "did you mean" hints (empty when none is close).
std::string nearestName(std::string_view name, const std::vector<std::string>& candidates);

}  // namespace engine
