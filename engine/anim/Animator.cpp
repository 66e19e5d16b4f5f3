/*
 * Carries an Animator through its frame: bind the controller, take at most one transition, advance
 * the clip time, fire the events passed on the way, then pose the bones. values_ holds one entry
 * per parameter of bound_, in the same order, so an index from findParameter() or from a condition
 * works for both. The `controller` field can be replaced from outside without notice, so public
 * calls that need it go through bindIfChanged() first. Event operations run game code in the
 * middle of update(), so the code after them checks again that its controller is still the bound
 * one.
 */
#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
const char* typeWord(ParameterType t) {
  switch (t) {
    case ParameterType::Int: return "an int";
    case ParameterType::Float: return "a float";
    case ParameterType::Bool: return "a bool";
    case ParameterType::Trigger: return "a trigger";
  }
  return "?";
}
constexpr int kMaxLoopsPerFrame = 64;  // a huge time step still fires each event a bounded number of times

bool anyComponentHas(const SceneObject& object, std::string_view op) {
  for (const auto& c : object.components())
    if (c->typeInfo() && c->typeInfo()->findOp(op).first) return true;
  return false;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Parameters

void Animator::bindIfChanged() const {
  // Controllers are compared by pointer, so an unchanged one costs nothing here. On a change, the
  // new values are built while bound_ and values_ still describe the old controller. A float
  // "pace" at 3 stays 3 if the new controller also has a float "pace", but takes the new default
  // if it is an int there. A trigger starts unset whatever its default says.
  if (controller.ptr == bound_) return;
  std::vector<Value> next;
  if (const AnimatorController* c = controller.ptr.get()) {
    for (const AnimatorParameter& p : c->parameters) {
      Value v{p.type == ParameterType::Trigger ? 0.0f : p.defaultValue};
      if (bound_)
        if (int old = bound_->findParameter(p.name); old >= 0 && bound_->parameters[old].type == p.type)
          v = values_[old];
      next.push_back(v);
    }
  }
  bound_ = controller.ptr;
  values_ = std::move(next);
  state_ = bound_ ? bound_->defaultState : -1;
  stateTime_ = 0;
  freshState_ = true;
}

// The returned pointer leads into values_, which the next change of controller replaces, so use it
// at once and don't store it. Null means the problem has already been logged.
Animator::Value* Animator::parameter(std::string_view name, ParameterType type, const char* verb) const {
  bindIfChanged();
  int index = bound_ ? bound_->findParameter(name) : -1;
  if (index < 0) {
    std::vector<std::string> names;
    if (bound_)
      for (const auto& p : bound_->parameters) names.push_back(p.name);
    std::string hint = nearestName(name, names);
    engine().log().write("Animator on \"" + gameObject().path() + "\": cannot " + verb + " \"" + std::string(name) +
                         "\": no such parameter" + (hint.empty() ? "" : " (did you mean \"" + hint + "\"?)"));
    return nullptr;
  }
  if (bound_->parameters[index].type != type) {
    engine().log().write("Animator on \"" + gameObject().path() + "\": cannot " + verb + " \"" + std::string(name) +
                         "\": it is " + typeWord(bound_->parameters[index].type) + ", not " + typeWord(type));
    return nullptr;
  }
  return &values_[index];
}

void Animator::setInteger(std::string_view name, int value) {
  if (Value* v = parameter(name, ParameterType::Int, "set")) v->number = static_cast<float>(value);
}
int Animator::getInteger(std::string_view name) const {
  const Value* v = parameter(name, ParameterType::Int, "read");
  return v ? static_cast<int>(v->number) : 0;
}
void Animator::setFloat(std::string_view name, float value) {
  if (Value* v = parameter(name, ParameterType::Float, "set")) v->number = value;
}
float Animator::getFloat(std::string_view name) const {
  const Value* v = parameter(name, ParameterType::Float, "read");
  return v ? v->number : 0.0f;
}
void Animator::setBool(std::string_view name, bool value) {
  if (Value* v = parameter(name, ParameterType::Bool, "set")) v->number = value ? 1.0f : 0.0f;
}
bool Animator::getBool(std::string_view name) const {
  const Value* v = parameter(name, ParameterType::Bool, "read");
  return v && v->number != 0;
}
void Animator::setTrigger(std::string_view name) {
  if (Value* v = parameter(name, ParameterType::Trigger, "set")) v->number = 1;
}
void Animator::resetTrigger(std::string_view name) {
  if (Value* v = parameter(name, ParameterType::Trigger, "reset")) v->number = 0;
}
bool Animator::hasParameter(std::string_view name) const {
  bindIfChanged();
  return bound_ && bound_->findParameter(name) >= 0;
}

// ---------------------------------------------------------------------------------------------
// States and transitions

void Animator::setController(AnimatorControllerRef next) {
  controller = std::move(next);
  bindIfChanged();
}

// The name is returned by reference and belongs to the controller, so copy it if it has to outlive
// a swap. The static empty string gives the other case something lasting to refer to.
const std::string& Animator::currentStateName() const {
  static const std::string none;
  bindIfChanged();
  return state_ >= 0 ? bound_->states[state_].name : none;
}

float Animator::normalizedTime() const {
  bindIfChanged();
  return state_ >= 0 ? stateTime_ / bound_->states[state_].duration : 0.0f;
}

bool Animator::play(std::string_view state, float fade) {
  bindIfChanged();
  int index = bound_ ? bound_->findState(state) : -1;
  if (index < 0) return false;
  enter(index, fade);
  return true;
}

// lastPose_ is the pose last shown, with any blend in it, so a fade that interrupts another starts
// from what is on screen without a jump. A fade of 0 or less cuts straight to the new state.
// Entering the current state again restarts it.
void Animator::enter(int state, float fade) {
  fadeFrom_ = lastPose_;
  fadeTotal_ = fadeLeft_ = std::max(0.0f, fade);
  state_ = state;
  stateTime_ = 0;
  freshState_ = true;
}

// An empty list holds. Triggers are only looked at here; update() clears them once the transition
// is chosen, so one that fails on another condition doesn't use them up.
bool Animator::conditionsHold(const AnimatorTransition& t) const {
  using Mode = AnimatorCondition::Mode;
  for (const AnimatorCondition& c : t.conditions) {
    float v = values_[c.parameter].number;
    bool holds = false;
    switch (c.mode) {
      case Mode::Equals: holds = v == c.threshold; break;
      case Mode::NotEquals: holds = v != c.threshold; break;
      case Mode::Greater: holds = v > c.threshold; break;
      case Mode::Less: holds = v < c.threshold; break;
      case Mode::IsTrue: case Mode::Trigger: holds = v != 0; break;
      case Mode::IsFalse: holds = v == 0; break;
    }
    if (!holds) return false;
  }
  return true;
}

// normalizedTime() isn't wrapped for looping clips, so this stays true once reached: an exit time
// of 0.75 also holds at 1.2, early in the second run.
bool Animator::exitTimeReached(const AnimatorTransition& t) const {
  return !t.hasExitTime || normalizedTime() >= t.exitTime;
}

// The first match wins, so list order is priority, and the anyState list goes before the state's
// own. Without the toSelf test, a bool that stays true would restart its target state on every
// update.
const AnimatorTransition* Animator::chooseTransition() const {
  for (const AnimatorTransition& t : bound_->anyState)
    if ((t.to != state_ || t.toSelf) && conditionsHold(t) && exitTimeReached(t)) return &t;
  for (const AnimatorTransition& t : bound_->states[state_].transitions)
    if (conditionsHold(t) && exitTimeReached(t)) return &t;
  return nullptr;
}

// Events whose clip time lies in (from, to] (also `from` itself while the state is fresh), in
// time order over every run of a looping clip.
void Animator::fireEvents(float from, float to, bool fresh) {
  // An operation may swap the controller and drop bound_; this copy keeps `s` and the event being
  // handled alive until the return.
  std::shared_ptr<const AnimatorController> hold = bound_;
  const AnimatorState& s = hold->states[state_];
  if (s.events.empty()) return;
  const int state = state_;
  int firstRun = s.loop ? static_cast<int>(std::floor(from / s.duration)) : 0;
  // With a duration of 0.5, going from 0.4 to 1.2 covers runs 0 to 2, and an event at 0.1 fires
  // for 0.6 and 1.1. A clip that doesn't loop has only run 0, so its events are not repeated as
  // the time grows past the end.
  int lastRun = s.loop ? std::min(static_cast<int>(std::floor(to / s.duration)), firstRun + kMaxLoopsPerFrame) : 0;
  for (int run = firstRun; run <= lastRun; ++run) {
    for (const AnimationEvent& e : s.events) {
      float at = e.time + static_cast<float>(run) * s.duration;
      // The next update starts from this one's `to`, so an event exactly there must be skipped
      // then or it would fire twice.
      if (at > to || at < from || (at == from && !fresh)) continue;
      if (!anyComponentHas(gameObject(), e.op) && unansweredEvents_.insert(e.op).second)
        engine().log().write("Animator on \"" + gameObject().path() + "\": no component answers the animation event \"" +
                             e.op + "\" of state \"" + s.name + "\"");
      engine().callOnObject(gameObject(), e.op);
      // The operation may have switched us off, swapped the controller or changed state.
      if (!isActiveAndEnabled() || bound_ != hold || state_ != state || controller.ptr != hold) return;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Posing

namespace {
// Depth first: a child's whole subtree is searched before its next sibling, and the root itself is
// never a match.
SceneObject* findDescendant(SceneObject& root, std::string_view name) {
  for (SceneObject* child : root.children()) {
    if (child->name() == name) return child;
    if (SceneObject* found = findDescendant(*child, name)) return found;
  }
  return nullptr;
}
}  // namespace

// The rest pose is read once per root, before applyPose() first writes to these bones. Reading it
// again later would take an animated pose for the rest pose. A bone that isn't found gets an empty
// binding, which applyPose() skips.
void Animator::bindBones() {
  SceneObject* root = model ? model.get() : &gameObject();
  if (root == bonesOf_) return;
  bonesOf_ = root;
  for (int i = 0; i < kBoneCount; ++i) {
    SceneObject* bone = findDescendant(*root, boneName(static_cast<Bone>(i)));
    bones_[i] = bone ? BoneBinding{bone, bone->transform().localRotation(), bone->transform().localPosition()}
                     : BoneBinding{};
  }
}

// At 2.5 s into a clip of 1 s, a looping state is posed at 0.5 s and any other is held at its end,
// 1 s.
Pose Animator::currentPose() const {
  const AnimatorState& s = bound_->states[state_];
  float seconds = s.loop ? std::fmod(stateTime_, s.duration) : std::min(stateTime_, s.duration);
  Pose pose;
  evaluatePose(s.pose, seconds, seconds / s.duration, pose);
  return pose;
}

void Animator::applyPose(const Pose& pose) {
  for (int i = 0; i < kBoneCount; ++i) {
    SceneObject* bone = bones_[i].object.get();
    if (!bone) continue;
    bone->transform().setLocalRotation(bones_[i].restRotation * Quat::euler(pose[i].euler));
    bone->transform().setLocalPosition(bones_[i].restPosition + pose[i].offset);
  }
}

// ---------------------------------------------------------------------------------------------
// The frame

// Bones are looked up at the first update, so that a model built after the Animator is found.
void Animator::awake() { bindIfChanged(); }

void Animator::update() {
  bindIfChanged();
  if (!bound_) return;
  std::shared_ptr<const AnimatorController> hold = bound_;
  // Chosen from the time reached in the last update; a state entered here already advances by this
  // frame's step.
  if (const AnimatorTransition* t = chooseTransition()) {
    for (const AnimatorCondition& c : t->conditions)
      if (c.mode == AnimatorCondition::Mode::Trigger) values_[c.parameter].number = 0;  // consumed
    enter(t->to, t->fade);
  }
  const AnimatorState& s = hold->states[state_];
  // A negative speed counts as 0, so time never runs backwards. The fade below uses step rather
  // than clipStep, so it also finishes in a state whose own speed is 0.
  const float step = time().deltaTime * std::max(0.0f, speed);
  const float clipStep = step * s.speed;
  if (clipStep > 0) {
    float from = stateTime_;
    stateTime_ += clipStep;
    if (applyRootMotion && s.rootMotion != Vec3::zero())
      transform().translate(transform().rotation() * (s.rootMotion * clipStep));
    bool fresh = freshState_;
    freshState_ = false;  // an event that enters another state makes that one fresh
    fireEvents(from, stateTime_, fresh);
    // After a swap, posing waits for the next update. If an event only entered another state,
    // posing goes on with that one.
    if (!isActiveAndEnabled() || bound_ != hold || controller.ptr != hold) return;
  }
  bindBones();
  Pose pose = currentPose();
  if (fadeLeft_ > 0) {
    // With a fade of 0.25 s and a step of 0.05 s, 0.2 s are left and the new pose gets a weight of
    // 1 - 0.2 / 0.25 = 0.2.
    fadeLeft_ = std::max(0.0f, fadeLeft_ - step);
    pose = blendPoses(fadeFrom_, pose, fadeTotal_ > 0 ? 1 - fadeLeft_ / fadeTotal_ : 1);
  }
  applyPose(pose);
  lastPose_ = pose;
}

void registerAnimationTypes(TypeRegistry& registry) { registry.add<Animator>("Animator"); }

}  // namespace engine
