/*
 * Turns JSON into an AnimatorController, taken from a file under animators/ or from an object
 * written directly in a field. Both routes end in readAnimatorController(), which gives the node
 * to a ControllerReader used once and returns a complete controller or null, with the problems
 * sent to the caller's error sink. Names become indexes during reading, so the order matters:
 * parameters, then state names, then the states and their transitions. Animator uses the stored
 * indexes and durations without testing them again, so a rule dropped here would have to be
 * checked there.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/anim/Poses.h"
#include "engine/core/Engine.h"
#include "engine/core/Paths.h"
#include "engine/scene/JsonText.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

int AnimatorController::findState(std::string_view stateName) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

int AnimatorController::findParameter(std::string_view parameterName) const {
  for (std::size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameterName) return static_cast<int>(i);
  return -1;
}

namespace {

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }
// Stream formatting keeps messages short: 0.001 prints as "0.001", where std::to_string would give
// "0.001000".
std::string shortNumber(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}
std::string didYouMean(const std::string& name, const std::vector<std::string>& known) {
  std::string hint = nearestName(name, known);
  return hint.empty() ? "" : " (did you mean \"" + hint + "\"?)";
}

// Reads one controller, collecting every problem instead of stopping at the first.
class ControllerReader {
 public:
  explicit ControllerReader(const DataErrorSink& sink) : sink_(sink) {}

  // Returns false if anything called fail(), even when reading went on to the end; `c` may then be
  // half filled or hold placeholder indexes and must be thrown away. One reader serves one
  // controller, since stateNames_ and ok_ are not reset.
  bool read(const DataNode& root, AnimatorController& c) {
    if (!expectObject(root, {"parameters", "defaultState", "states", "anyState"})) return false;
    readParameters(root.get("parameters"), c);
    DataNode states = root.get("states");
    // Animator indexes states[state_] whenever a controller is bound, so one without states can't
    // be let through.
    if (!states.isArray() || states.size() == 0) {
      fail(states.exists() ? states : root, "\"states\" must be a list of at least one state");
      return false;
    }
    // Names first, so that transitions may lead to states further down.
    for (std::size_t i = 0; i < states.size(); ++i) {
      std::string name = states[i].get("name").asString();
      if (!name.empty() && std::find(stateNames_.begin(), stateNames_.end(), name) != stateNames_.end())
        fail(states[i].get("name"), "a second state is named " + inQuotes(name));
      // Added even when empty or repeated: position i here has to be the index of the same state
      // in c.states, because stateIndex() returns it as the target. For the same reason a state
      // that fails to read is still added below.
      stateNames_.push_back(name);
    }
    for (std::size_t i = 0; i < states.size(); ++i) c.states.push_back(readState(states[i], c));
    DataNode any = root.get("anyState");
    if (any.exists()) {
      if (!any.isArray()) fail(any, "\"anyState\" must be a list of transitions");
      for (std::size_t i = 0; i < any.size(); ++i) c.anyState.push_back(readTransition(any[i], c));
    }
    DataNode first = root.get("defaultState");
    if (first.exists()) c.defaultState = stateIndex(first);
    return ok_;
  }

 private:
  void fail(const DataNode& at, const std::string& message) {
    ok_ = false;
    sink_(at, message);
  }

  // False only when the node isn't an object and there is nothing to read. An unknown key fails
  // the controller too, but returns true so that problems under the known keys are reported in the
  // same pass.
  bool expectObject(const DataNode& n, const std::vector<std::string>& keys) {
    if (!n.isObject()) {
      fail(n, "expected an object, found " + n.describe());
      return false;
    }
    for (const std::string& key : n.keys())
      if (std::find(keys.begin(), keys.end(), key) == keys.end())
        fail(n.get(key), "unknown key " + inQuotes(key) + didYouMean(key, keys));
    return true;
  }

  std::string requiredName(const DataNode& n, const char* what) {
    DataNode name = n.get("name");
    if (!name.isString() || name.asString().empty()) {
      fail(name.exists() ? name : n, std::string(what) + " needs a \"name\" string");
      return {};
    }
    return name.asString();
  }

  // An optional number (required when `required`), at least `minimum`.
  float number(const DataNode& parent, const char* key, float fallback, float minimum, bool required = false) {
    DataNode n = parent.get(key);
    if (!n.exists()) {
      if (required) fail(parent, std::string("needs a number \"") + key + "\"");
      return fallback;
    }
    if (!n.isFloat()) {
      fail(n, "expected a number (in float range), found " + n.describe());
      return fallback;
    }
    float v = static_cast<float>(n.asNumber());
    if (v < minimum) {
      fail(n, std::string("\"") + key + "\" must be at least " + shortNumber(minimum));
      return fallback;
    }
    return v;
  }

  bool flag(const DataNode& parent, const char* key, bool fallback) {
    DataNode n = parent.get(key);
    if (!n.exists()) return fallback;
    if (!n.isBool()) {
      fail(n, "expected true or false, found " + n.describe());
      return fallback;
    }
    return n.asBool();
  }

  void readParameters(const DataNode& list, AnimatorController& c) {
    if (!list.exists()) return;
    if (!list.isArray()) {
      fail(list, "\"parameters\" must be a list");
      return;
    }
    // The position in this list is cast to ParameterType below, so both must keep the same order.
    static const std::vector<std::string> types = {"int", "float", "bool", "trigger"};
    for (std::size_t i = 0; i < list.size(); ++i) {
      DataNode n = list[i];
      if (!expectObject(n, {"name", "type", "default"})) continue;
      AnimatorParameter p;
      p.name = requiredName(n, "a parameter");
      // findParameter() returns the first match, so a second parameter of the same name could
      // never be reached.
      if (!p.name.empty() && c.findParameter(p.name) >= 0) fail(n.get("name"), "a second parameter is named " + inQuotes(p.name));
      std::string type = n.get("type").asString();
      auto it = std::find(types.begin(), types.end(), type);
      if (it == types.end()) {
        fail(n.get("type").exists() ? n.get("type") : n,
             "parameter type must be int, float, bool or trigger" + didYouMean(type, types));
        continue;
      }
      p.type = static_cast<ParameterType>(it - types.begin());
      DataNode d = n.get("default");
      if (d.exists()) {
        // An int takes only whole numbers, and a bool or trigger only true or false, stored as 1
        // or 0. Animator ignores the default of a trigger and starts it unset.
        bool fits = p.type == ParameterType::Int     ? d.isInt()
                    : p.type == ParameterType::Float ? d.isFloat()
                                                     : d.isBool();
        if (!fits) fail(d, "default of a " + type + " parameter cannot be " + d.describe());
        else p.defaultValue = d.isBool() ? (d.asBool() ? 1.0f : 0.0f) : static_cast<float>(d.asNumber());
      }
      c.parameters.push_back(p);
    }
  }

  // Returns the position in stateNames_, which is complete before the first transition is read, so
  // a target may stand later in the file or be the state itself. The 0 after an error is a
  // placeholder; fail() has already made read() return false.
  int stateIndex(const DataNode& n) {
    std::string name = n.asString();
    auto it = std::find(stateNames_.begin(), stateNames_.end(), name);
    if (!n.isString() || it == stateNames_.end()) {
      fail(n, "no state named " + n.describe() + didYouMean(name, stateNames_));
      return 0;
    }
    return static_cast<int>(it - stateNames_.begin());
  }

  AnimatorState readState(const DataNode& n, const AnimatorController& c) {
    AnimatorState s;
    if (!expectObject(n, {"name", "pose", "duration", "loop", "speed", "rootMotion", "events", "transitions"}))
      return s;
    s.name = requiredName(n, "a state");
    DataNode pose = n.get("pose");
    s.pose = findPose(pose.asString());
    if (s.pose < 0) {
      fail(pose.exists() ? pose : n, "unknown pose " + pose.describe() + didYouMean(pose.asString(), poseNames()));
      s.pose = 0;
    }
    // Animator divides by the duration for normalized time, event runs and poses, so the minimum
    // has to stay above zero. On an error the fallback of 1 keeps the event check below working.
    s.duration = number(n, "duration", 1, 0.001f, true);
    s.loop = flag(n, "loop", true);
    s.speed = number(n, "speed", 1, 0);
    DataNode motion = n.get("rootMotion");
    if (motion.exists()) {
      if (motion.isArray() && motion.size() == 3 && motion[0].isNumber() && motion[1].isNumber() && motion[2].isNumber())
        s.rootMotion = {float(motion[0].asNumber()), float(motion[1].asNumber()), float(motion[2].asNumber())};
      else
        fail(motion, "expected [x, y, z] in metres per second, found " + motion.describe());
    }
    DataNode events = n.get("events");
    if (events.exists() && !events.isArray()) fail(events, "\"events\" must be a list");
    for (std::size_t i = 0; i < events.size(); ++i) {
      DataNode ev = events[i];
      if (!expectObject(ev, {"time", "op"})) continue;
      AnimationEvent e;
      e.time = number(ev, "time", 0, 0, true);
      // An event exactly at the end is allowed: in a clip of 1 s, time 1 passes and 1.2 is
      // refused.
      if (e.time > s.duration) fail(ev.get("time"), "event time is past the end of the clip (" + shortNumber(s.duration) + " s)");
      e.op = ev.get("op").asString();
      if (e.op.empty()) fail(ev.get("op").exists() ? ev.get("op") : ev, "an event needs the name of an operation in \"op\"");
      s.events.push_back(e);
    }
    // Animator::fireEvents() walks the list as it stands, so the sort is what makes events fire in
    // time order within a run. Being stable, it leaves events with equal times in the order of the
    // file.
    std::stable_sort(s.events.begin(), s.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    DataNode transitions = n.get("transitions");
    if (transitions.exists() && !transitions.isArray()) fail(transitions, "\"transitions\" must be a list");
    for (std::size_t i = 0; i < transitions.size(); ++i) s.transitions.push_back(readTransition(transitions[i], c));
    return s;
  }

  AnimatorTransition readTransition(const DataNode& n, const AnimatorController& c) {
    AnimatorTransition t;
    if (!expectObject(n, {"to", "conditions", "exitTime", "fade", "toSelf"})) return t;
    t.to = stateIndex(n.get("to"));
    // Taken from the key's presence, not its value, so a bad exit time gives its own message
    // without also setting off the one about missing conditions below.
    t.hasExitTime = n.get("exitTime").exists();
    t.exitTime = number(n, "exitTime", 1, 0);
    t.fade = number(n, "fade", 0.25f, 0);
    t.toSelf = flag(n, "toSelf", false);
    DataNode conditions = n.get("conditions");
    if (conditions.exists() && !conditions.isArray()) fail(conditions, "\"conditions\" must be a list");
    for (std::size_t i = 0; i < conditions.size(); ++i) t.conditions.push_back(readCondition(conditions[i], c));
    // With neither, the transition would hold at once, since an empty condition list counts as
    // true, and the state would be left on the next update.
    if (t.conditions.empty() && !t.hasExitTime) fail(n, "a transition needs conditions or an exit time");
    return t;
  }

  AnimatorCondition readCondition(const DataNode& n, const AnimatorController& c) {
    AnimatorCondition cond;
    if (!expectObject(n, {"param", "mode", "value"})) return cond;
    std::vector<std::string> names;
    for (const auto& p : c.parameters) names.push_back(p.name);
    DataNode param = n.get("param");
    // Parameters are looked up in `c`, so they must all have been read before any state or
    // anyState transition.
    cond.parameter = c.findParameter(param.asString());
    if (cond.parameter < 0) {
      fail(param.exists() ? param : n, "no parameter named " + param.describe() + didYouMean(param.asString(), names));
      cond.parameter = 0;
      return cond;
    }
    const AnimatorParameter& p = c.parameters[cond.parameter];
    static const std::vector<std::string> modes = {"equals", "notEquals", "greater", "less", "true", "false", "trigger"};
    DataNode modeNode = n.get("mode");
    // Only a trigger may leave the mode out. For other types the empty string matches no entry in
    // the list, which leads to the error below.
    std::string mode = modeNode.exists() ? modeNode.asString() : (p.type == ParameterType::Trigger ? "trigger" : "");
    auto it = std::find(modes.begin(), modes.end(), mode);
    if (it == modes.end()) {
      fail(modeNode.exists() ? modeNode : n, "condition mode must be one of equals, notEquals, greater, less, true, "
                                             "false, trigger" + didYouMean(mode, modes));
      return cond;
    }
    // The list position becomes the Mode, so the two orders must agree. The next test also needs
    // the four number comparisons to come first, with Less as the last of them.
    cond.mode = static_cast<AnimatorCondition::Mode>(it - modes.begin());
    bool numeric = cond.mode <= AnimatorCondition::Mode::Less;
    bool fits = numeric ? (p.type == ParameterType::Int || p.type == ParameterType::Float)
                : cond.mode == AnimatorCondition::Mode::Trigger ? p.type == ParameterType::Trigger
                                                                : p.type == ParameterType::Bool;
    if (!fits) {
      fail(modeNode.exists() ? modeNode : n, "mode " + inQuotes(mode) + " does not apply to parameter " + inQuotes(p.name));
      return cond;
    }
    DataNode value = n.get("value");
    if (numeric) {
      // Comparing an int with 2.5 is refused here, as an equals test could never hold. Floats take
      // whole numbers or fractions.
      bool good = p.type == ParameterType::Int ? value.isInt() : value.isFloat();
      if (!good)
        fail(value.exists() ? value : n, std::string("needs a ") + (p.type == ParameterType::Int ? "whole number" : "number") +
                                             " \"value\" to compare " + inQuotes(p.name) + " with");
      cond.threshold = static_cast<float>(value.asNumber());
    } else if (value.exists()) {
      fail(value, "mode " + inQuotes(mode) + " takes no value");
    }
    return cond;
  }

  // Held by reference, so the sink has to outlive the reader; both callers pass a lambda that
  // lasts for the whole call.
  const DataErrorSink& sink_;
  std::vector<std::string> stateNames_;
  bool ok_ = true;
};

}  // namespace

// All or nothing: one reported problem is enough for null, so callers never see a partly read
// controller. Once returned, it is const and can be shared between animators, which keep their own
// parameter values and state time.
std::shared_ptr<const AnimatorController> readAnimatorController(const DataNode& data, std::string name,
                                                                 const DataErrorSink& error) {
  auto c = std::make_shared<AnimatorController>();
  c->name = std::move(name);
  ControllerReader reader(error);
  if (!reader.read(data, *c)) return nullptr;
  return c;
}

// An empty result means at least one issue was added to the report. The name is checked before the
// file is opened because it becomes part of the path.
AnimatorControllerRef loadAnimatorController(const Engine& engine, const std::string& name, SceneReport& report) {
  std::string file = "animators/" + name + ".json";
  if (!isSafeAssetName(name)) {
    report.issues.push_back({file, "", "", inQuotes(name) + " is not a valid animator controller name"});
    return {};
  }
  std::ifstream in(std::filesystem::path(engine.assetDir()) / file, std::ios::binary);
  if (!in) {
    report.issues.push_back({file, "", "", "animator controller not found in " + engine.assetDir()});
    return {};
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  nlohmann::json doc;
  if (std::string error; !parseJson(text, doc, error, true)) {
    report.issues.push_back({file, "", "", "not valid JSON at " + error});
    return {};
  }
  // The node only points at `doc`, which must stay alive while reading. Its root path is empty, so
  // reported paths start at the top of this file.
  auto controller = readAnimatorController(DataNode(&doc, ""), name, [&](const DataNode& at, const std::string& message) {
    report.issues.push_back({file, at.path(), "", message});
  });
  return {controller};
}

// `v` changes only on success: null clears it, an object is read in place as a controller with an
// empty name, and a string names a file to load. On false the old value stays and the reason has
// gone to ctx.
bool FieldCodec<AnimatorControllerRef>::read(const DataNode& n, AnimatorControllerRef& v, FieldContext& ctx) {
  if (n.isNull()) {
    v = {};
    return true;
  }
  if (n.isObject()) {
    auto controller = readAnimatorController(n, "", [&](const DataNode& at, const std::string& message) { ctx.error(at, message); });
    if (!controller) return false;
    v = {controller};
    return true;
  }
  if (!n.isString()) {
    ctx.error(n, "expected the name of an animator controller or a controller object, found " + n.describe());
    return false;
  }
  // Field readers get no engine; the one loading the scene is the current one.
  Engine* engine = Engine::current();
  if (!engine) {
    ctx.error(n, "no engine to find animator controller " + inQuotes(n.asString()) + " with");
    return false;
  }
  // Issues are gathered in a local report first because their positions belong to the controller's
  // file. Each is then reported at the field's own node, with the file and the place inside it
  // written into the message.
  SceneReport report;
  AnimatorControllerRef loaded = loadAnimatorController(*engine, n.asString(), report);
  for (const SceneIssue& issue : report.issues)
    ctx.error(n, issue.file + (issue.where.empty() ? "" : " at " + issue.where) + ": " + issue.message);
  if (!loaded) return false;
  v = loaded;
  return true;
}

}  // namespace engine
