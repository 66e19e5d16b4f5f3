// Tweens: values of scene objects (position, rotation, scale, or anything reachable through a
// getter/setter pair) animated toward a target over time.
//
//   engine::tweens(engine).rotateLocal(*door, {0, 90, 0}, 1).onComplete("CallbackDoor");
//   engine::tweens(engine).scale(*button, {1.2f, 1.2f, 1}, 0.4f).ease(Ease::InOutSine).loops(-1, LoopMode::Yoyo);
//
// Rules:
// - Tweens advance after update, delayed calls and routines, on scaled game time (frozen at time
//   scale 0) unless flagged unscaled. A tween of duration d made at game time T reaches its target
//   in the first frame at which T + delay + d has been reached, like a delayed call would.
// - A new tween of the same property of an object (position, rotation, scale, or a named custom
//   property; single-axis tweens own only their axis) replaces the running one, which sends no
//   completion.
// - Rotation tweens interpolate Euler components: a component within one turn of its target goes
//   the short way, one further away turns literally (a tyre tweened to (10000, 0, 0) spins).
// - A completion calls the named operation on every component of the tweened object, exactly
//   once, when the last loop ends (or on kill(true)). Tweens of a destroyed object end silently.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Math.h"

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InBack, OutBack,
  OutBounce,
  OutElastic,
};
// Used by every tween that names no ease.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Eased progress for t in [0, 1]; 0 -> 0 and 1 -> 1 for every ease.
float evaluateEase(Ease ease, float t);

enum class LoopMode { Restart, Yoyo };
enum class Space { World, Local };
enum class Axis { X = 0, Y = 1, Z = 2 };

class Tweens;

// A generational handle to a tween: stale handles (tween finished, killed or replaced) are inert.
// The setters configure the tween before its first frame and chain.
class TweenHandle {
 public:
  TweenHandle() = default;

  TweenHandle& ease(Ease e);
  // count: how many times it plays (1 = once, also for 0; -1 = forever). Yoyo plays every second run backwards.
  TweenHandle& loops(int count, LoopMode mode = LoopMode::Restart);
  TweenHandle& delay(float seconds);
  TweenHandle& unscaled(bool value = true);
  // The duration given when it was made is a speed (units or degrees per second) instead.
  TweenHandle& speedBased(bool value = true);
  TweenHandle& onComplete(std::string op);
  TweenHandle& onComplete(std::function<void()> callback);

  // Stops it; with complete, jumps to the end value and sends the completion.
  void kill(bool complete = false);
  // True until it finishes, is killed or replaced (also while waiting out its delay).
  bool isPlaying() const;
  explicit operator bool() const { return isPlaying(); }

 private:
  friend class Tweens;
  TweenHandle(Tweens* owner, std::uint32_t slot, std::uint32_t generation)
      : owner_(owner), slot_(slot), generation_(generation) {}
  struct Tween* get() const;

  Tweens* owner_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

class Tweens final : public EngineSystem {
 public:
  explicit Tweens(Engine& engine);
  ~Tweens() override;

  // ---- Transforms (rotations in Euler degrees) ------------------------------------------------
  TweenHandle move(SceneObject& o, Vec3 target, float duration, Space space = Space::World);
  TweenHandle moveAxis(SceneObject& o, Axis axis, float target, float duration, Space space = Space::World);
  TweenHandle moveX(SceneObject& o, float x, float duration) { return moveAxis(o, Axis::X, x, duration); }
  TweenHandle moveY(SceneObject& o, float y, float duration) { return moveAxis(o, Axis::Y, y, duration); }
  TweenHandle moveZ(SceneObject& o, float z, float duration) { return moveAxis(o, Axis::Z, z, duration); }
  TweenHandle rotate(SceneObject& o, Vec3 euler, float duration, Space space = Space::World);
  TweenHandle rotate(SceneObject& o, Quat target, float duration, Space space = Space::World);
  // Turns by `degrees` from the Euler angles it has when it begins, literally (360 is one turn).
  TweenHandle rotateBy(SceneObject& o, Vec3 degrees, float duration, Space space = Space::World);
  // Only one Euler component moves; the others keep the values they had when the tween began.
  TweenHandle rotateAxis(SceneObject& o, Axis axis, float degrees, float duration, Space space = Space::World);
  TweenHandle scale(SceneObject& o, Vec3 target, float duration);
  TweenHandle scaleAxis(SceneObject& o, Axis axis, float target, float duration);

  // Local position, rotation or scale shaken around (or punched away from and back to) the value
  // it has when the tween begins, ending exactly there. strength/punch per axis; vibrato:
  // oscillations per second (shake) or over the whole tween (punch).
  enum class Channel { Position, Rotation, Scale };
  TweenHandle shake(SceneObject& o, Channel channel, Vec3 strength, float duration, float vibrato = 10);
  TweenHandle punch(SceneObject& o, Channel channel, Vec3 punch, float duration, float vibrato = 10);

  // ---- Any value, through a getter/setter pair (UI rect positions, colours, volumes...) ---------
  // `owner` (may be null) is the object whose components get the completion and whose destruction
  // ends the tween; `property` names what is tweened, so that a new tween of the same owner and
  // property replaces the running one.
  TweenHandle tweenFloat(SceneObject* owner, std::string property, std::function<float()> get,
                         std::function<void(float)> set, float target, float duration);
  TweenHandle tweenVec2(SceneObject* owner, std::string property, std::function<Vec2()> get,
                        std::function<void(Vec2)> set, Vec2 target, float duration);
  TweenHandle tweenVec3(SceneObject* owner, std::string property, std::function<Vec3()> get,
                        std::function<void(Vec3)> set, Vec3 target, float duration);
  TweenHandle shakeVec2(SceneObject* owner, std::string property, std::function<Vec2()> get,
                        std::function<void(Vec2)> set, Vec2 strength, float duration, float vibrato = 10);
  TweenHandle punchVec2(SceneObject* owner, std::string property, std::function<Vec2()> get,
                        std::function<void(Vec2)> set, Vec2 punch, float duration, float vibrato = 10);

  // ---- Control --------------------------------------------------------------------------------
  // Kills every tween of the object; returns how many.
  int killAll(const SceneObject& o, bool complete = false);
  int playingCount() const;

  void afterUpdate() override;
  void sceneUnloaded() override;

 private:
  friend class TweenHandle;
  struct Impl;
  TweenHandle add(struct Tween&& t);
  Tween* resolve(std::uint32_t slot, std::uint32_t generation);
  void finish(std::uint32_t slot, bool complete);

  Engine& engine_;
  std::unique_ptr<Impl> impl_;
};

// The engine's tween system (installed on first use if installTweens was not called).
Tweens& tweens(Engine& engine);
void installTweens(Engine& engine);
// The scene-data components of this module (AuthoredTween).
void registerTweenTypes(TypeRegistry& registry);

}  // namespace engine
