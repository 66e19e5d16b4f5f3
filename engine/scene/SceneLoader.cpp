/*
 * Turns a scene file into live objects in three passes that must run in this order. The first
 * creates the whole object tree with its components and only queues their field values; the second
 * reads the queued values, when every object a reference may name exists; the third checks what is
 * still unset or inconsistent. Prefabs are expanded during the first pass by the same recursive
 * build. Problems go into a shared report and the work carries on past them where it can, so one
 * load shows as many as possible.
 */
#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Paths.h"
#include "engine/scene/JsonText.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

// In strict mode a lone warning is enough to fail.
bool SceneReport::hasErrors(bool strict) const {
  return std::any_of(issues.begin(), issues.end(), [&](const SceneIssue& i) { return strict || !i.warning; });
}

// Empty parts are left out, so a line runs from `scenes/A.json: file not found` to `scenes/A.json:
// /objects/0 (object "Door"): warning: ...`.
std::string SceneReport::text() const {
  std::ostringstream out;
  for (const SceneIssue& i : issues) {
    out << i.file;
    if (!i.where.empty()) out << ": " << i.where;
    if (!i.object.empty()) out << " (object \"" << i.object << "\")";
    out << ": " << (i.warning ? "warning: " : "") << i.message << '\n';
  }
  return out.str();
}

// The name is checked before it becomes part of a path. With the error code a failing file system
// query gives false instead of throwing.
bool SceneLoader::sceneExists(const Engine& engine, const std::string& name) {
  if (!isSafeAssetName(name)) return false;
  std::error_code ec;
  return fs::is_regular_file(fs::path(engine.assetDir()) / "scenes" / (name + ".json"), ec);
}

// A missing folder gives an empty list. Directory order is unspecified, hence the sort.
std::vector<std::string> SceneLoader::sceneNames(const Engine& engine) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(fs::path(engine.assetDir()) / "scenes", ec))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

namespace {

// A key that build() learns to read must be added here too, or each use of it is reported as
// unknown. The set also supplies the spelling suggestions.
const std::set<std::string> kObjectKeys = {"name",  "tag",        "layer",    "active", "static",   "position",
                                           "rotation", "scale",   "components", "children", "prefab", "overrides"};

// Where the object paths of a reference are looked up.
struct Scope {
  std::vector<SceneObject*> roots;  // a scene file: its root objects
  SceneObject* root = nullptr;      // a prefab: the instance's root object
  bool isPrefab = false;
};

// One component's field values, waiting for applyFields(). The scope is shared because many
// entries use the same one and it must outlive the build() call that made it.
struct PendingFields {
  Component* component;
  const TypeInfo* type;
  DataNode fields;
  std::shared_ptr<Scope> scope;
  std::string file;
  std::set<std::string> skip;  // keys that are not fields
};

// Call buildRoots(), then applyFields(), then checkRequired(). Field readers report and resolve
// through the FieldContext methods, which take neither file nor scope, so `file_`, `object_` and,
// for references, `scope_` must be set before a reader is called.
class Builder final : public FieldContext {
 public:
  Builder(Engine& engine, SceneReport& report, std::vector<SceneObject*>& created)
      : engine_(engine), report_(report), created_(created) {}

  // Null means the reason is already in the report. A returned pointer stays valid for the
  // builder's life: each document has its own heap allocation, which does not move when `docs_`
  // grows.
  const json* loadFile(const std::string& relative) {
    std::ifstream in(fs::path(engine_.assetDir()) / relative, std::ios::binary);
    if (!in) {
      report_.issues.push_back({relative, "", "", "file not found in " + engine_.assetDir()});
      return nullptr;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto doc = std::make_unique<json>();
    if (std::string error; !parseJson(text, *doc, error, true)) {
      report_.issues.push_back({relative, "", "", "not valid JSON at " + error});
      return nullptr;
    }
    docs_.push_back(std::move(doc));
    return docs_.back().get();
  }

  // All roots share one scope, which is complete only after the loop. A root that could not be
  // built is left out and the others still are built.
  void buildRoots(const DataNode& objects, const std::string& file) {
    auto scope = std::make_shared<Scope>();
    if (!objects.isArray()) {
      issue(file, objects, "", "\"objects\" must be a list of objects");
      return;
    }
    for (std::size_t i = 0; i < objects.size(); ++i)
      if (SceneObject* o = build(objects[i], nullptr, scope, file, 0)) scope->roots.push_back(o);
  }

  // Every required reference of every component built must point somewhere by now.
  void checkRequired() {
    // This waits until all fields are applied, because an override may fill a reference that the
    // prefab leaves empty. Each walk goes from the component's type up through its bases, so
    // inherited rules count too.
    for (const auto& [component, at] : componentNodes_) {
      file_ = at.second;
      object_ = component->gameObject().path();
      for (const TypeInfo* t = component->typeInfo(); t; t = t->base)
        for (const FieldInfo& f : t->fields)
          if (f.required && f.isEmpty(t->toSelf(const_cast<Component*>(component))))
            error(at.first, component->typeName() + " needs \"" + f.name + "\" to be set");
      // Findings of `check` are errors, those of `warningCheck` below are warnings, which fail the
      // load only in strict mode.
      std::vector<std::string> problems;
      for (const TypeInfo* t = component->typeInfo(); t; t = t->base)
        if (t->check) t->check(t->toSelf(const_cast<Component*>(component)), problems);
      for (const std::string& problem : problems) error(at.first, component->typeName() + ": " + problem);
      std::vector<std::string> tolerable;
      for (const TypeInfo* t = component->typeInfo(); t; t = t->base)
        if (t->warningCheck) t->warningCheck(t->toSelf(const_cast<Component*>(component)), tolerable);
      for (const std::string& problem : tolerable) warn(at.first, component->typeName() + ": " + problem);
    }
  }

  // Entries are applied in the order they were queued. A prefab's own values are queued while it
  // is built and the overrides of its instance after that, so where both set a field, the override
  // is read last.
  void applyFields() {
    for (PendingFields& p : pending_) {
      scope_ = p.scope.get();
      file_ = p.file;
      object_ = p.component->gameObject().path();
      for (const std::string& key : p.fields.keys()) {
        if (p.skip.count(key)) continue;
        // The field may belong to a base type, so the component is converted with `owner`, the
        // type that declares it, and not with its own type.
        auto [field, owner] = p.type->findField(key);
        if (!field) {
          std::string hint = nearestName(key, p.type->allFieldNames());
          error(p.fields.get(key), p.type->name + " has no field \"" + shortPrefix(key) + "\"" + didYouMean(hint));
          continue;
        }
        field->read(owner->toSelf(p.component), p.fields.get(key), *this);
      }
    }
  }

  // FieldContext
  SceneObject* resolveObject(const std::string& path, const DataNode& at) override {
    // In a prefab the path starts below the instance's root and "" is that root. In a scene the
    // first part picks a root object: "House/Door/Knob" looks for the root "House" and asks it for
    // "Door/Knob".
    SceneObject* found = nullptr;
    if (scope_->isPrefab) {
      found = path.empty() ? scope_->root : scope_->root->findChild(path);
    } else {
      std::size_t slash = path.find('/');
      std::string first = path.substr(0, slash);
      // Counts every root of that name but searches only the first: if the child is missing there,
      // a second root of the same name is not tried.
      int matches = 0;
      for (SceneObject* r : scope_->roots)
        if (r->name() == first && matches++ == 0)
          found = slash == std::string::npos ? r : r->findChild(path.substr(slash + 1));
      if (matches > 1) warn(at, "several root objects are named \"" + first + "\"; the first is used");
    }
    if (!found) error(at, "no object at path \"" + shortPrefix(path) + "\"" + didYouMean(nearestPath(path)));
    return found;
  }
  void error(const DataNode& at, const std::string& message) override {
    report_.issues.push_back({file_, at.path(), object_, message, false});
  }
  TypeRegistry& registry() override { return engine_.types(); }
  Engine& engine() override { return engine_; }

 private:
  static std::string didYouMean(const std::string& hint) {
    return hint.empty() ? "" : " (did you mean \"" + hint + "\"?)";
  }

  // For the build pass, which passes file and object itself because `file_` and `object_` may
  // still describe another object then. error() and warn() rely on those two.
  void issue(const std::string& file, const DataNode& at, const std::string& object, const std::string& message) {
    report_.issues.push_back({file, at.path(), object, message, false});
  }
  void warn(const DataNode& at, const std::string& message) {
    report_.issues.push_back({file_, at.path(), object_, message, true});
  }

  // Candidates are spelled as resolveObject() takes them, so a suggestion can be pasted in: below
  // the root for a prefab, from the root's name for a scene.
  std::string nearestPath(const std::string& path) const {
    std::vector<std::string> candidates;
    auto collect = [&](auto& self, SceneObject* o, const std::string& prefix) -> void {
      std::string p = prefix.empty() ? o->name() : prefix + "/" + o->name();
      candidates.push_back(p);
      for (SceneObject* c : o->children()) self(self, c, p);
    };
    if (scope_->isPrefab) {
      for (SceneObject* c : scope_->root->children()) collect(collect, c, "");
    } else {
      for (SceneObject* r : scope_->roots) collect(collect, r, "");
    }
    return nearestName(path, candidates);
  }

  // `ok` is true only when the returned node stands for a loaded document.
  const DataNode prefabRoot(const std::string& name, const DataNode& at, const std::string& file, bool& ok) {
    ok = false;
    if (!isSafeAssetName(name)) {
      issue(file, at, "", "\"" + shortPrefix(name) + "\" is not a valid prefab name");
      return {};
    }
    std::string relative = "prefabs/" + name + ".json";
    // A failed load is cached as null, so further instances of a broken prefab do not read the
    // file again.
    auto it = prefabs_.find(name);
    const json* doc = it != prefabs_.end() ? it->second : loadFile(relative);
    prefabs_[name] = doc;
    if (!doc) {
      if (it == prefabs_.end()) issue(file, at, "", "prefab \"" + name + "\" could not be loaded");
      return {};
    }
    ok = true;
    return DataNode(doc, "");
  }

  // Creates the object and everything below it, or returns null with the reason reported. `scope`
  // and `file` belong to the file the node is written in, and change only on entering a prefab.
  SceneObject* build(const DataNode& node, SceneObject* parent, const std::shared_ptr<Scope>& scope,
                     const std::string& file, int depth) {
    if (!node.isObject()) {
      issue(file, node, "", "expected an object, found " + node.describe());
      return nullptr;
    }
    // Depth grows only on entering a prefab, not for plain children, whose nesting the JSON depth
    // limit bounds. A scene's objects have depth 0, so 16 prefabs inside one another pass and the
    // 17th is refused; without this a prefab that contains itself would recurse without end.
    if (depth > 16) {
      issue(file, node, "", "prefabs nested too deeply (does a prefab contain itself?)");
      return nullptr;
    }
    // An unknown key is reported, but the object is still built so that problems further down show
    // up too.
    for (const std::string& key : node.keys())
      if (!kObjectKeys.count(key)) {
        std::vector<std::string> known(kObjectKeys.begin(), kObjectKeys.end());
        issue(file, node.get(key), "", "unknown key \"" + shortPrefix(key) + "\"" + didYouMean(nearestName(key, known)));
      }

    SceneObject* object = nullptr;
    DataNode prefab = node.get("prefab");
    if (prefab.exists()) {
      if (!prefab.isString()) {
        issue(file, prefab, "", "\"prefab\" must be a prefab name");
        return nullptr;
      }
      bool ok = false;
      DataNode root = prefabRoot(prefab.asString(), prefab, file, ok);
      if (!ok) return nullptr;
      // The prefab's references get a scope of their own. Its root can be filled in after the
      // build, since nothing is resolved before applyFields().
      auto prefabScope = std::make_shared<Scope>();
      prefabScope->isPrefab = true;
      object = build(root, parent, prefabScope, "prefabs/" + prefab.asString() + ".json", depth + 1);
      if (!object) return nullptr;
      prefabScope->root = object;
      // The order matters from here on. The instance's keys replace those the prefab's root has
      // just received, and overrides come after added components so that they can reach them. Both
      // use the outer `scope`, because their references are written in this file and not in the
      // prefab.
      applyObjectKeys(node, *object, file);
      addComponents(node.get("components"), *object, scope, file);  // added to the instance's root
      applyOverrides(node.get("overrides"), *object, scope, file);
    } else {
      if (node.get("overrides").exists()) issue(file, node.get("overrides"), "", "\"overrides\" needs a \"prefab\"");
      // Only this branch adds to `created_`: a prefab instance was added by the nested build()
      // call, so each object is listed once, parents before children.
      object = engine_.createObject("GameObject", parent);
      created_.push_back(object);
      applyObjectKeys(node, *object, file);
      addComponents(node.get("components"), *object, scope, file);
    }

    // An instance's extra children come after its overrides, so override paths are looked up
    // before those children exist.
    DataNode children = node.get("children");
    if (children.exists()) {
      if (!children.isArray()) {
        issue(file, children, object->path(), "\"children\" must be a list of objects");
      } else {
        // The results can be dropped: a failed child has been reported, and only root objects are
        // entered in the scope.
        for (std::size_t i = 0; i < children.size(); ++i) build(children[i], object, scope, file, depth);
      }
    }
    return object;
  }

  // Only keys that are present and valid are set; others leave the object as it was, which for an
  // instance means with the prefab's value. The name comes first so that later messages can show
  // it in the path.
  void applyObjectKeys(const DataNode& node, SceneObject& object, const std::string& file) {
    auto expect = [&](const DataNode& n, bool ok, const char* what) {
      if (!ok) issue(file, n, object.path(), std::string("expected ") + what + ", found " + n.describe());
      return ok;
    };
    if (DataNode n = node.get("name"); n.exists() && expect(n, n.isString() && !n.asString().empty(), "a name"))
      object.setName(n.asString());
    if (DataNode n = node.get("tag"); n.exists() && expect(n, n.isString(), "a tag string")) object.setTag(n.asString());
    // The range is checked on the full integer, before it is narrowed to int.
    if (DataNode n = node.get("layer"); n.exists() &&
                                        expect(n, n.isInt() && n.asInteger() >= 0 && n.asInteger() < 32,
                                               "a layer number 0-31"))
      object.setLayer(static_cast<int>(n.asInteger()));
    if (DataNode n = node.get("active"); n.exists() && expect(n, n.isBool(), "true or false"))
      object.setActive(n.asBool());
    if (DataNode n = node.get("static"); n.exists() && expect(n, n.isBool(), "true or false"))
      object.setStatic(n.asBool());
    // The codecs below report through error(), which reads these two.
    file_ = file;
    object_ = object.path();
    Vec3 v;
    Quat q;
    if (DataNode n = node.get("position"); n.exists() && FieldCodec<Vec3>::read(n, v, *this))
      object.transform().setLocalPosition(v);
    if (DataNode n = node.get("rotation"); n.exists() && FieldCodec<Quat>::read(n, q, *this))
      object.transform().setLocalRotation(q);
    if (DataNode n = node.get("scale"); n.exists() && FieldCodec<Vec3>::read(n, v, *this))
      object.transform().setLocalScale(v);
  }

  // Creates the components at once but leaves their fields queued, so that a reference may point
  // to a component listed later. A bad entry is reported and skipped, and the rest of the list
  // goes on.
  void addComponents(const DataNode& list, SceneObject& object, const std::shared_ptr<Scope>& scope,
                     const std::string& file) {
    if (!list.exists()) return;
    if (!list.isArray()) {
      issue(file, list, object.path(), "\"components\" must be a list");
      return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
      DataNode c = list[i];
      DataNode typeNode = c.get("type");
      if (!c.isObject() || !typeNode.isString()) {
        issue(file, c, object.path(), "a component needs a \"type\" name");
        continue;
      }
      const TypeInfo* type = engine_.types().find(typeNode.asString());
      // The registry also holds types that are not components; those are treated like unknown
      // names.
      if (!type || !type->isComponent) {
        issue(file, typeNode, object.path(),
              "unknown component type \"" + shortPrefix(typeNode.asString()) + "\"" +
                  didYouMean(nearestName(typeNode.asString(), engine_.types().names())));
        continue;
      }
      if (!type->create) {
        issue(file, typeNode, object.path(), "component type \"" + type->name + "\" is abstract");
        continue;
      }
      Component* component = object.addComponent(*type);
      if (DataNode e = c.get("enabled"); e.exists()) {
        if (e.isBool()) component->setEnabled(e.asBool());
        else issue(file, e, object.path(), "\"enabled\" must be true or false");
      }
      // "type" and "enabled" were dealt with above and would otherwise be reported as unknown
      // fields.
      pending_.push_back({component, type, c, scope, file, {"type", "enabled"}});
      // Remembers the file as well, so that checkRequired() can point to the entry that made the
      // component, be it in the scene or in a prefab.
      componentNodes_.push_back({component, {c, file}});
    }
  }

  // Changes components the instance already has and never adds one. The fields are only queued
  // here, behind those of the prefab.
  void applyOverrides(const DataNode& overrides, SceneObject& instance, const std::shared_ptr<Scope>& scope,
                      const std::string& file) {
    if (!overrides.exists()) return;
    if (!overrides.isObject()) {
      issue(file, overrides, instance.path(), "\"overrides\" must map child paths to components");
      return;
    }
    for (const std::string& path : overrides.keys()) {
      DataNode byType = overrides.get(path);
      SceneObject* target = path.empty() ? &instance : instance.findChild(path);
      if (!target) {
        issue(file, byType, instance.path(), "the prefab has no child \"" + shortPrefix(path) + "\"");
        continue;
      }
      if (!byType.isObject()) {
        issue(file, byType, target->path(), "expected component types with their fields");
        continue;
      }
      for (const std::string& typeName : byType.keys()) {
        const TypeInfo* type = engine_.types().find(typeName);
        Component* component = type ? target->getComponent(*type) : nullptr;
        if (!component) {
          issue(file, byType.get(typeName), target->path(), "the object has no component \"" + shortPrefix(typeName) + "\"");
          continue;
        }
        DataNode fields = byType.get(typeName);
        if (!fields.isObject()) {
          issue(file, fields, target->path(), "expected an object of fields");
          continue;
        }
        // Fields are looked up in the component's actual type, not the one the key names. No entry
        // goes to `componentNodes_`, as addComponents() made one when it created the component.
        pending_.push_back({component, component->typeInfo(), fields, scope, file, {}});
      }
    }
  }

  Engine& engine_;
  SceneReport& report_;
  std::vector<SceneObject*>& created_;
  // Owns every document loaded; `prefabs_` and the nodes made from these documents rely on it.
  std::vector<std::unique_ptr<json>> docs_;
  std::unordered_map<std::string, const json*> prefabs_;
  std::vector<PendingFields> pending_;
  std::vector<std::pair<const Component*, std::pair<DataNode, std::string>>> componentNodes_;
  // Set only by applyFields(). It is null during the build pass, so no reference may be resolved
  // then.
  Scope* scope_ = nullptr;
  std::string file_;
  std::string object_;
};

}  // namespace

// The result judges the whole report, including issues that were in it before the call. Settings
// and created objects are handed over even when it is false, so the caller has to deal with them.
bool SceneLoader::loadScene(const std::string& name, SceneReport& report, std::vector<SceneObject*>& created,
                            std::unordered_map<std::string, std::string>& settings) {
  std::string file = "scenes/" + name + ".json";
  if (!isSafeAssetName(name)) {
    report.issues.push_back({file, "", "", "\"" + name + "\" is not a valid scene name"});
    return false;
  }
  Builder builder(engine_, report, created);
  const json* doc = builder.loadFile(file);
  if (!doc) return false;
  DataNode root(doc, "");
  if (!root.isObject()) {
    report.issues.push_back({file, "", "", "a scene file is an object with \"objects\" and \"settings\""});
    return false;
  }
  for (const std::string& key : root.keys())
    if (key != "objects" && key != "settings")
      report.issues.push_back({file, root.get(key).path(), "", "unknown key \"" + shortPrefix(key) + "\""});
  DataNode s = root.get("settings");
  if (s.exists() && !s.isObject()) report.issues.push_back({file, s.path(), "", "\"settings\" must be an object"});
  // Values are kept as JSON text: the number 3 becomes `3`, while a string keeps its quotes. A key
  // already in the map is overwritten.
  for (const std::string& key : s.keys())
    settings[key] = static_cast<const json*>(s.get(key).raw())->dump();
  builder.buildRoots(root.get("objects"), file);
  builder.applyFields();
  builder.checkRequired();
  return !report.hasErrors(engine_.options().strictScenes);
}

}  // namespace engine
