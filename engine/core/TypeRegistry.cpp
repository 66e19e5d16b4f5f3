/*
 * Holds the run-time descriptions of types and the non-template half of reading scene data. Types
 * are registered through insert() and looked up by name or type_index; their fields and operations
 * are then searched from the derived type towards its bases. The codec helpers in detail are
 * called by the FieldCodec templates: they check a node, report problems through the FieldContext
 * and return false on failure. readRecord() closes the loop by calling the read function of each
 * field it finds, which may itself lead to another record.
 */
#include "engine/core/TypeRegistry.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {

// ---------------------------------------------------------------------------------------------
// Type descriptions

bool TypeInfo::isA(const TypeInfo* other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == other) return true;
  return false;
}

std::pair<const FieldInfo*, const TypeInfo*> TypeInfo::findField(std::string_view fieldName) const {
  // The derived type is searched first, so its field hides a base field of the same name. The
  // result points into the fields vector and holds only until a field is added to that type.
  for (const TypeInfo* t = this; t; t = t->base)
    for (const FieldInfo& f : t->fields)
      if (f.name == fieldName) return {&f, t};
  return {nullptr, nullptr};
}

std::pair<const OpInfo*, const TypeInfo*> TypeInfo::findOp(std::string_view opName) const {
  // The owning type is returned too because an operation casts its void* self to the type that
  // described it: a caller has to pass a pointer of that type, not just of the most derived one.
  for (const TypeInfo* t = this; t; t = t->base)
    for (const OpInfo& op : t->ops)
      if (op.name == opName) return {&op, t};
  return {nullptr, nullptr};
}

std::vector<std::string> TypeInfo::allFieldNames() const {
  std::vector<std::string> out;
  for (const TypeInfo* t = this; t; t = t->base)
    for (const FieldInfo& f : t->fields) out.push_back(f.name);
  return out;
}

// ---------------------------------------------------------------------------------------------
// Registry

TypeRegistry::TypeRegistry() = default;
TypeRegistry::~TypeRegistry() = default;

TypeInfo& TypeRegistry::insert(std::string name, std::type_index type) {
  // Checked before anything is stored, so a duplicate name leaves the registry unchanged.
  if (byName_.count(name)) throw std::logic_error("type registered twice: " + name);
  // Each description has its own allocation, so the pointers in both maps and in the base links
  // stay valid while types_ grows.
  types_.push_back(std::make_unique<TypeInfo>());
  TypeInfo& info = *types_.back();
  info.name = std::move(name);
  info.id = type;
  byName_[info.name] = &info;
  byType_[type] = &info;
  return info;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& t : types_) out.push_back(t->name);
  return out;
}

const std::vector<std::pair<std::string, int>>* TypeRegistry::enumNames(std::type_index type) const {
  auto it = enums_.find(type);
  return it == enums_.end() ? nullptr : &it->second;
}

std::string nearestName(std::string_view name, const std::vector<std::string>& candidates) {
  auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
  auto distance = [&](std::string_view a, std::string_view b) {
    // Edit distance that ignores ASCII case, kept in two rows: prev[j] is the cost of turning the
    // characters of a handled so far into the first j of b. After the swap the finished row is in
    // prev, which is why the result is read from there.
    std::vector<std::size_t> prev(b.size() + 1), cur(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) prev[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
      cur[0] = i;
      for (std::size_t j = 1; j <= b.size(); ++j)
        cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1)});
      std::swap(prev, cur);
    }
    return prev[b.size()];
  };
  std::string best;
  // An exclusive limit: a name of 4 characters allows 2 edits, one of 12 allows 4. It shrinks with
  // each better match, so the earliest candidate wins a tie.
  std::size_t bestDistance = std::max<std::size_t>(2, name.size() / 3) + 1;
  for (const std::string& c : candidates) {
    // The lengths' difference is the least distance: long names from damaged data cost nothing.
    std::size_t gap = name.size() > c.size() ? name.size() - c.size() : c.size() - name.size();
    if (gap >= bestDistance) continue;
    std::size_t d = distance(name, c);
    if (d < bestDistance) {
      bestDistance = d;
      best = c;
    }
  }
  return best;
}

// ---------------------------------------------------------------------------------------------
// Codec helpers

namespace detail {

bool readNumberArray(const DataNode& node, float* out, std::size_t minCount, std::size_t maxCount, FieldContext& ctx,
                     const char* what) {
  if (!node.isArray() || node.size() < minCount || node.size() > maxCount) {
    ctx.error(node, std::string("expected ") + what + ", found " + node.describe());
    return false;
  }
  for (std::size_t i = 0; i < node.size(); ++i) {
    DataNode n = node[i];
    if (!n.isFloat()) {
      ctx.error(n, std::string("expected a number (in float range) in ") + what + ", found " + n.describe());
      return false;
    }
    // Slots beyond the node's size keep what the caller put there, which is how a colour of three
    // numbers keeps alpha 1. After a failure, out may be partly written.
    out[i] = static_cast<float>(n.asNumber());
  }
  return true;
}

bool readEnum(const DataNode& node, std::type_index type, int& out, FieldContext& ctx) {
  if (node.isInt()) {
    // A number is taken as it is, without checking that it belongs to a registered name.
    out = static_cast<int>(node.asInteger());
    return true;
  }
  const auto* names = ctx.registry().enumNames(type);
  if (node.isString() && names) {
    for (const auto& [name, value] : *names)
      if (name == node.asString()) {
        out = value;
        return true;
      }
    std::vector<std::string> candidates;
    for (const auto& n : *names) candidates.push_back(n.first);
    std::string hint = nearestName(node.asString(), candidates);
    ctx.error(node, "unknown value \"" + node.asString() + "\"" + (hint.empty() ? "" : " (did you mean \"" + hint + "\"?)"));
    return false;
  }
  ctx.error(node, "expected " + std::string(names ? "a name or a whole number" : "a whole number") + ", found " +
                      node.describe());
  return false;
}

bool readRecord(const DataNode& node, std::type_index type, void* self, FieldContext& ctx) {
  const TypeInfo* info = ctx.registry().find(type);
  if (!info) {
    ctx.error(node, "record type is not registered");
    return false;
  }
  if (!node.isObject()) {
    ctx.error(node, "expected an object of " + info->name + " fields, found " + node.describe());
    return false;
  }
  bool ok = true;
  for (const std::string& key : node.keys()) {
    auto [field, owner] = info->findField(key);
    if (!field) {
      std::string hint = nearestName(key, info->allFieldNames());
      ctx.error(node.get(key), info->name + " has no field \"" + key + "\"" +
                                   (hint.empty() ? "" : " (did you mean \"" + hint + "\"?)"));
      ok = false;
      continue;
    }
    // The read stands before "&& ok" so that it still runs after an earlier failure, and one load
    // reports the problems of all fields. On failure self may be partly filled.
    ok = field->read(self, node.get(key), ctx) && ok;
  }
  return ok;
}

void remapRecord(std::type_index type, void* self, const CloneMap& map, TypeRegistry* registry) {
  // Without a registry or a registered type the loop below has nothing to walk and the record
  // stays unchanged.
  const TypeInfo* info = registry ? registry->find(type) : nullptr;
  for (const TypeInfo* t = info; t; t = t->base)
    for (const FieldInfo& f : t->fields)
      if (f.remap) f.remap(self, map);
}

Component* findComponentOn(SceneObject& object, const std::function<bool(Component*)>& matches) {
  for (const auto& c : object.components())
    if (matches(c.get())) return c.get();
  return nullptr;
}

Component* remapComponent(const CloneMap& map, Component* c) {
  auto it = map.components.find(c);
  // A component that is not in the map lies outside the copied subtree, so the copy goes on
  // referring to the same one.
  return it == map.components.end() ? c : it->second;
}

SceneObject* remapObject(const CloneMap& map, SceneObject* o) {
  auto it = map.objects.find(o);
  return it == map.objects.end() ? o : it->second;
}

}  // namespace detail

}  // namespace engine
