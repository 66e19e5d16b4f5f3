// Builds scene objects from the JSON scenes under assets/scenes/ and prefabs under assets/prefabs/.
//
// A scene file: { "settings": { ... }, "objects": [ OBJECT, ... ] }
// OBJECT: { "name", "tag", "layer", "active", "static", "position", "rotation" (Euler degrees),
//           "scale", "components": [ { "type": "TypeName", "enabled": bool, FIELD: VALUE, ... } ],
//           "children": [ OBJECT, ... ] }
//      or a prefab instance: { "prefab": "Name", any of the keys above (they replace the prefab
//           root's), "overrides": { "child/path": { "TypeName": { FIELD: VALUE } } } }
//           ("" is the instance root; "children" are added under it).
// References are object paths by name: from the file's roots in a scene, from the prefab's root
// inside a prefab ("" names the root itself). A reference to a component type names the object
// and takes its first component of that type.
//
// Every problem is collected (file, JSON path, object path, message, nearest known name) instead
// of stopping at the first.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Engine;
class SceneObject;

struct SceneIssue {
  std::string file;    // relative to the asset folder, e.g. scenes/GamePlay.json
  std::string where;   // JSON pointer in that file
  std::string object;  // object path in the scene, when known
  std::string message;
  bool warning = false;
};

struct SceneReport {
  std::vector<SceneIssue> issues;
  bool hasErrors(bool strict) const;
  std::string text() const;  // one line per issue
};

class SceneLoader {
 public:
  explicit SceneLoader(Engine& engine) : engine_(engine) {}

  static bool sceneExists(const Engine& engine, const std::string& name);
  static std::vector<std::string> sceneNames(const Engine& engine);

  // Builds every object of the scene without lifecycle calls, in scene order. False when the
  // report has errors (or warnings in strict mode); the objects built so far are in `created`.
  bool loadScene(const std::string& name, SceneReport& report, std::vector<SceneObject*>& created,
                 std::unordered_map<std::string, std::string>& settings);

 private:
  Engine& engine_;
};

}  // namespace engine
