// An animator controller: parameters, states (each a procedural clip) and the transitions between
// them. Written in scene data (the Animator's "controller" field, as an object) or in an asset
// <assetDir>/animators/NAME.json named by the field as a string:
//
//   { "parameters": [ { "name": "State", "type": "int" }, { "name": "Hit", "type": "trigger" } ],
//     "defaultState": "Idle",                       (default: the first state)
//     "states": [
//       { "name": "Idle", "pose": "idle", "duration": 2, "loop": true },
//       { "name": "Walk", "pose": "walk", "duration": 1, "loop": true, "speed": 1,
//         "rootMotion": [0, 0, 1.2],                (metres per second, in the object's frame)
//         "events": [ { "time": 0.25, "op": "playFootSound" } ],       (seconds into the clip)
//         "transitions": [ { "to": "Idle", "conditions": [ { "param": "State", "mode": "equals", "value": 0 } ],
//                            "fade": 0.2 } ] } ],
//     "anyState": [ { "to": "Walk", "conditions": [ { "param": "State", "mode": "equals", "value": 1 } ] } ] }
//
// Condition modes: equals, notEquals, greater, less (int and float parameters), true, false (bool),
// trigger (trigger parameters; the default for them). A transition fires when all its conditions
// hold and, if it has an "exitTime" (normalised time of the state, 1 = one run of the clip), once the
// state has played that far. The first any-state transition that holds wins, then the current
// state's own in order; any-state transitions skip the state they lead to unless "toSelf" is true.
// A transition consumes the triggers it tested.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace engine {

class Engine;
struct SceneReport;

enum class ParameterType { Int, Float, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Int;
  float defaultValue = 0;  // ints and bools (0/1) too
};

struct AnimatorCondition {
  enum class Mode { Equals, NotEquals, Greater, Less, IsTrue, IsFalse, Trigger };
  int parameter = 0;
  Mode mode = Mode::Equals;
  float threshold = 0;
};

struct AnimatorTransition {
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
  float fade = 0.25f;  // seconds of cross-fade
  bool toSelf = false;
};

struct AnimationEvent {
  float time = 0;  // seconds into the clip
  std::string op;
};

struct AnimatorState {
  std::string name;
  int pose = 0;  // index in the pose table (Poses.h)
  float duration = 1;
  bool loop = true;
  float speed = 1;
  Vec3 rootMotion;  // metres per second in the object's frame, applied when root motion is on
  std::vector<AnimationEvent> events;  // sorted by time
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorController {
  std::string name;  // the asset name, or "" for a controller written in a scene
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyState;
  int defaultState = 0;

  int findState(std::string_view stateName) const;
  int findParameter(std::string_view parameterName) const;
};

// A shared, immutable controller as a field of scene data.
struct AnimatorControllerRef {
  std::shared_ptr<const AnimatorController> ptr;
  explicit operator bool() const { return ptr != nullptr; }
  const AnimatorController* operator->() const { return ptr.get(); }
  bool operator==(const AnimatorControllerRef& o) const { return ptr == o.ptr; }
};

// Reads controller data; every problem goes to `error` with the node it concerns. Null on errors.
using DataErrorSink = std::function<void(const DataNode& at, const std::string& message)>;
std::shared_ptr<const AnimatorController> readAnimatorController(const DataNode& data, std::string name,
                                                                 const DataErrorSink& error);
// Loads <assetDir>/animators/NAME.json; problems are reported with the file and JSON path.
AnimatorControllerRef loadAnimatorController(const Engine& engine, const std::string& name, SceneReport& report);

// Scene data names an asset ("Mom") or writes the controller in place (an object).
template <>
struct FieldCodec<AnimatorControllerRef> {
  static const char* typeName() { return "animator controller"; }
  static bool read(const DataNode& n, AnimatorControllerRef& v, FieldContext& ctx);
};

}  // namespace engine
