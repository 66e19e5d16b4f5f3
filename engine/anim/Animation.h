// Animation state machines for the characters.
//
// An Animator plays the states of its controller (AnimatorController.h): it holds the parameter
// values, picks transitions, advances clip time by game time × speed, fires the clip's animation
// events (the named operation on every component of its own object, engine.callOnObject) and
// poses the bones of the character model (children named Body, Head, LeftArm, RightArm, LeftLeg,
// RightLeg, found under `model` or its own object), cross-fading between states.
//
// - No event fires while time does not move: at speed 0, at time scale 0 or while the animator is
//   off (it gets no update then). Parameters, the current state and its time survive switching it
//   off and on.
// - With applyRootMotion on, the current state's rootMotion moves the object; off, it does not.
// - setController swaps the whole controller at run time: play starts again at its default state
//   and parameters of the same name and type keep their values.
// - Animators run after the game's components in a frame (execution order 1000), so a parameter
//   set in any update takes effect in the same frame.
#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Poses.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
 public:
  // Scene data.
  AnimatorControllerRef controller;
  float speed = 1;
  bool applyRootMotion = false;
  Ref<SceneObject> model;  // where the bones are; empty: this object

  // ---- Parameters (an unknown name or a wrong type is logged and ignored) ---------------------
  void setInteger(std::string_view name, int value);
  int getInteger(std::string_view name) const;
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool hasParameter(std::string_view name) const;

  // ---- Play ----------------------------------------------------------------------------------
  void setController(AnimatorControllerRef next);
  const AnimatorControllerRef& runtimeAnimatorController() const { return controller; }
  // Jumps to the named state (with a cross-fade of `fade` seconds); false when there is none.
  bool play(std::string_view state, float fade = 0);
  // "" without a controller.
  const std::string& currentStateName() const;
  bool isInState(std::string_view state) const { return currentStateName() == state; }
  // Time in the current state in runs of its clip (1.5 = one and a half runs), and in seconds.
  float normalizedTime() const;
  float stateTime() const { return stateTime_; }
  bool isInTransition() const { return fadeLeft_ > 0; }

  void awake() override;
  void update() override;

  static void describe(TypeBuilder<Animator>& t) {
    t.field("controller", &Animator::controller)
        .field("speed", &Animator::speed)
        .field("applyRootMotion", &Animator::applyRootMotion)
        .field("model", &Animator::model)
        .executionOrder(1000);
  }

 private:
  struct Value {
    float number = 0;  // int, float and bool (0/1) values; trigger: 1 while set
  };
  struct BoneBinding {
    Ref<SceneObject> object;
    Quat restRotation;
    Vec3 restPosition;
  };

  // The loader writes `controller` directly, so everything derived from it is bound on first use.
  void bindIfChanged() const;
  Value* parameter(std::string_view name, ParameterType type, const char* verb) const;
  void enter(int state, float fade);
  bool conditionsHold(const AnimatorTransition& t) const;
  bool exitTimeReached(const AnimatorTransition& t) const;
  const AnimatorTransition* chooseTransition() const;
  void fireEvents(float from, float to, bool fresh);
  void bindBones();
  void applyPose(const Pose& pose);
  Pose currentPose() const;

  mutable std::shared_ptr<const AnimatorController> bound_;
  mutable std::vector<Value> values_;
  mutable int state_ = -1;
  mutable float stateTime_ = 0;
  mutable bool freshState_ = true;  // no time has passed in the state yet: events at 0 still due
  float fadeLeft_ = 0, fadeTotal_ = 0;
  Pose fadeFrom_{};
  Pose lastPose_{};
  const SceneObject* bonesOf_ = nullptr;
  std::array<BoneBinding, kBoneCount> bones_{};
  std::set<std::string> unansweredEvents_;  // logged once each
};

// Registers Animator.
void registerAnimationTypes(TypeRegistry& registry);

}  // namespace engine
