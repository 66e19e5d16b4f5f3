/*
 * Animates transform values and getter/setter values over time. The makers build a tween record
 * and pass it to add, which ends running tweens of the same property, takes a slot and returns a
 * handle of slot index and generation. Each afterUpdate works out the elapsed time, captures the
 * start value once the delay is over, writes an eased or oscillating value, and finishes the tween
 * when its loops are done. Handle setters edit the live record, so they belong before the update
 * that begins it. Slots are reused, and the generation keeps old handles from reaching the new
 * occupant.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

// ---------------------------------------------------------------------------------------------
// Eases

float evaluateEase(Ease ease, float t) {
  using mathf::pi;
  t = mathf::clamp01(t);
  constexpr float back = 1.70158f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * pi / 2);
    case Ease::OutSine: return std::sin(t * pi / 2);
    case Ease::InOutSine: return -(std::cos(pi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    // Dips below 0 early on: t = 0.5 gives about -0.088. Callers must interpolate without clamping
    // to keep this.
    case Ease::InBack: return (back + 1) * t * t * t - back * t * t;
    case Ease::OutBack: return 1 + (back + 1) * std::pow(t - 1, 3.0f) + back * std::pow(t - 1, 2.0f);
    case Ease::OutBounce: {
      // Four arcs of one parabola. The first hits 1 at t = 1/2.75, the later ones dip to 0.75,
      // 0.9375 and 0.984375. At t = 0.5 the second arc applies: t becomes about -0.045, giving
      // 0.0156 + 0.75 = 0.766.
      constexpr float n = 7.5625f, d = 2.75f;
      if (t < 1 / d) return n * t * t;
      if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
      if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
      t -= 2.625f / d;
      return n * t * t + 0.984375f;
    }
    case Ease::OutElastic:
      // At t = 1 the formula would give about 1.0005, because the decaying sine has not quite
      // reached zero, so the ends are returned exactly.
      if (t == 0 || t == 1) return t;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * pi / 3)) + 1;
  }
  return t;
}

// ---------------------------------------------------------------------------------------------
// The tween record

namespace {
constexpr double kTimeSlack = 1e-6;  // the scheduler's: a tween ends in the frame a delayed call would fire
enum class Target : std::uint8_t { Position, LocalPosition, Rotation, LocalRotation, Scale, Custom };
enum class Motion : std::uint8_t { To, Shake, Punch };

// One bit per axis, so Y gives 0b010; masks of different axes do not overlap.
std::uint8_t maskOf(Axis a) { return static_cast<std::uint8_t>(1u << static_cast<int>(a)); }
constexpr std::uint8_t kAllAxes = 0b111;
}  // namespace

// One tween's settings and progress, held in a slot. Until begin has run, `from` and `written` are
// not meaningful, and `to` and `duration` hold what the caller passed.
struct Tween {
  std::uint32_t generation = 0;
  bool alive = false;
  bool begun = false;
  bool hasOwner = false;  // an owner was given: its destruction ends the tween
  Target target = Target::Position;
  Motion motion = Motion::To;
  std::uint8_t mask = kAllAxes;
  Ease ease = kDefaultEase;
  LoopMode loopMode = LoopMode::Restart;
  bool unscaled = false;
  bool speedBased = false;
  bool relative = false;  // `to` is added to the start value, literally
  int loops = 1;
  Ref<SceneObject> owner;
  const SceneObject* ownerKey = nullptr;  // for matching only: a destroyed owner is caught through `owner`
  std::string property;  // custom tweens: what is tweened, for replacement
  std::function<Vec3()> get;
  std::function<void(Vec3)> set;
  Vec3 from, to;  // To: start and end values; Shake/Punch: `to` holds the strength
  Vec3 written;   // the value written last (the start before the first write)
  // Seconds for one run, or, with speedBased on a To tween, a speed until begin converts it.
  float duration = 0;
  float delay = 0;
  float vibrato = 10;
  double createdAt = 0;          // game time when made
  double createdAtUnscaled = 0;  // real time when made
  std::string completeOp;
  std::function<void()> completeFn;

  bool isRotation() const { return target == Target::Rotation || target == Target::LocalRotation; }
  // Position and local position are one property of the object, as are rotation and local rotation.
  int channel() const {
    switch (target) {
      case Target::Position: case Target::LocalPosition: return 0;
      case Target::Rotation: case Target::LocalRotation: return 1;
      case Target::Scale: return 2;
      case Target::Custom: return 3;
    }
    return 3;
  }
  bool sameProperty(const Tween& o) const {
    // Ownerless tweens never match. Moving X (0b001) and moving Y (0b010) share a channel but no
    // axis, so both run; a world move and a local move of all axes clash.
    return hasOwner && o.hasOwner && ownerKey == o.ownerKey && channel() == o.channel() &&
           (mask & o.mask) != 0 && (target != Target::Custom || property == o.property);
  }

  Vec3 read() const {
    if (target == Target::Custom) return get();
    Transform& tr = owner->transform();
    switch (target) {
      case Target::Position: return tr.position();
      case Target::LocalPosition: return tr.localPosition();
      case Target::Rotation: return tr.eulerAngles();
      case Target::LocalRotation: return tr.localEulerAngles();
      case Target::Scale: return tr.localScale();
      case Target::Custom: break;
    }
    return {};
  }
  void write(Vec3 v) const {
    if (target == Target::Custom) {
      set(v);
      return;
    }
    Transform& tr = owner->transform();
    switch (target) {
      case Target::Position: tr.setPosition(v); return;
      case Target::LocalPosition: tr.setLocalPosition(v); return;
      case Target::Rotation: tr.setRotation(Quat::euler(v)); return;
      case Target::LocalRotation: tr.setLocalRotation(Quat::euler(v)); return;
      case Target::Scale: tr.setLocalScale(v); return;
      case Target::Custom: break;
    }
  }
  // Writes only the tweened axes, so that tweens of two axes of one object both hold.
  void writeMasked(Vec3 v) {
    if (mask != kAllAxes) {
      // The other axes are read afresh so that changes made by other code survive. Rotations are
      // first brought to the decomposition nearest the last write, since the readback may have
      // switched to the other one and the kept axes would then jump.
      Vec3 current = isRotation() ? eulerNear(read(), written) : read();
      for (int i = 0; i < 3; ++i)
        if (mask & (1u << i)) current[i] = v[i];
      v = current;
    }
    write(v);
    written = v;
  }

  // A turn read back as Euler angles has a second decomposition, (180 - x, y + 180, z + 180).
  static Vec3 otherDecomposition(Vec3 e) { return {mathf::wrapAngle(180 - e.x), mathf::wrapAngle(e.y + 180), mathf::wrapAngle(e.z + 180)}; }
  // The decomposition of `e` closest to `near`, each angle taken on the side of `near`'s.
  static Vec3 eulerNear(Vec3 e, Vec3 near) {
    auto gap = [&](Vec3 c) {
      float sum = 0;
      for (int i = 0; i < 3; ++i) sum += std::fabs(mathf::deltaAngle(near[i], c[i]));
      return sum;
    };
    Vec3 other = otherDecomposition(e);
    Vec3 c = gap(other) < gap(e) ? other : e;
    // Shifts each angle by whole turns towards `near`: with near 350 and a readback of 10, the
    // difference is 20 and the result 370, so a turn past 360 stays continuous.
    for (int i = 0; i < 3; ++i) c[i] = near[i] + mathf::deltaAngle(near[i], c[i]);
    return c;
  }
  // The start of a single-axis rotation: the decomposition that leaves the other axes smallest,
  // so that a lid authored at 120 degrees opens on from 120.
  Vec3 singleAxisStart(Vec3 e) const {
    auto rest = [&](Vec3 c) {
      float sum = 0;
      for (int i = 0; i < 3; ++i)
        if (!(mask & (1u << i))) sum += std::fabs(c[i]);
      return sum;
    };
    Vec3 other = otherDecomposition(e);
    // A 120 degree turn about X may read back as (60, 180, 180); the other form is (120, 0, 0),
    // whose rest is 0 against 360, so it wins. The small margin keeps the readback itself on a
    // near tie.
    return rest(other) + 1e-3f < rest(e) ? other : e;
  }

  // Captures the start value when the delay has passed.
  void begin() {
    begun = true;
    Vec3 start = read();
    if (isRotation() && mask != kAllAxes) start = singleAxisStart(start);
    written = start;
    // Shake and punch swing about the start; `to` stays a strength and the duration stays in
    // seconds, whatever speedBased says.
    if (motion != Motion::To) {
      from = start;
      return;
    }
    for (int i = 0; i < 3; ++i) {
      if (!(mask & (1u << i))) {
        to[i] = start[i];
      } else if (relative) {
        to[i] += start[i];
      } else if (isRotation() && std::fabs(to[i]) < 360.0f) {
        // An angle within one turn (authored as 270 or -90 alike): the short way from the start
        // as it reads back. Beyond one turn the target is a spin, taken literally.
        to[i] = start[i] + mathf::deltaAngle(start[i], to[i]);
      }
    }
    from = start;
    // Needs the final `from` and `to`. A distance of 10 at speed 5 gives 2 seconds; a zero or
    // negative speed gives 0, which afterUpdate treats as finished at once.
    if (speedBased) {
      float speed = duration;
      duration = speed > 0 ? (to - from).length() / speed : 0;
    }
  }

  Vec3 valueAt(float t) const {
    switch (motion) {
      // Unclamped, because the back and elastic eases overshoot the ends.
      case Motion::To: return Vec3::lerpUnclamped(from, to, evaluateEase(ease, t));
      case Motion::Shake: {
        // Three incommensurate frequencies so that the axes do not move in lockstep; fades out.
        constexpr float rates[3] = {1.0f, 1.31f, 0.77f};
        float seconds = t * duration;
        Vec3 v = from;
        for (int i = 0; i < 3; ++i)
          v[i] += to[i] * (1 - t) * std::sin(2 * mathf::pi * vibrato * rates[i] * seconds);
        return v;
      }
      case Motion::Punch:
        // With vibrato 10 the sine passes 21 half waves, starting towards `to`, while (1 - t)
        // shrinks them to nothing at t = 1.
        return from + to * ((1 - t) * std::sin(mathf::pi * t * (2 * std::round(vibrato) + 1)));
    }
    return from;
  }
  Vec3 endValue() const {
    if (motion != Motion::To) return from;
    // Two yoyo runs go out and back and so end at `from`; three end at `to`. An endless tween has
    // no last run and completes at `to`.
    bool endsBackwards = loopMode == LoopMode::Yoyo && loops > 0 && loops % 2 == 0;
    return endsBackwards ? from : to;
  }
};

// Tweens are referred to by index into `slots`, since growing the vector moves the records. The
// index of an ended tween waits in `freeSlots` for reuse.
struct Tweens::Impl {
  std::vector<Tween> slots;
  std::vector<std::uint32_t> freeSlots;
  int alive = 0;
};

Tweens::Tweens(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {}
Tweens::~Tweens() = default;

// Returns null for an ended tween and for a slot that a newer tween has taken. The pointer holds
// only until the next add, which may grow the vector.
Tween* Tweens::resolve(std::uint32_t slot, std::uint32_t generation) {
  if (slot >= impl_->slots.size()) return nullptr;
  Tween& t = impl_->slots[slot];
  return t.alive && t.generation == generation ? &t : nullptr;
}

TweenHandle Tweens::add(Tween&& fresh) {
  if (fresh.hasOwner)
    for (std::uint32_t i = 0; i < impl_->slots.size(); ++i)
      if (impl_->slots[i].alive && impl_->slots[i].sameProperty(fresh)) finish(i, false);
  std::uint32_t slot;
  if (!impl_->freeSlots.empty()) {
    slot = impl_->freeSlots.back();
    impl_->freeSlots.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(impl_->slots.size());
    impl_->slots.emplace_back();
  }
  Tween& t = impl_->slots[slot];
  // Read before the move below overwrites it with the fresh record's 0. If the slot was at 4, the
  // new tween is 5, and handles holding 4 stop resolving.
  std::uint32_t generation = t.generation + 1;
  t = std::move(fresh);
  t.generation = generation;
  t.alive = true;
  // Both clocks are stamped because the handle may switch to unscaled time after this.
  t.createdAt = engine_.time().time;
  t.createdAtUnscaled = engine_.time().unscaledTime;
  ++impl_->alive;
  return TweenHandle(this, slot, generation);
}

// Ends a tween; the completion goes out after the slot is released, so that it may start new tweens.
void Tweens::finish(std::uint32_t slot, bool complete) {
  // The slot must be alive: ending it twice would put it in the free list twice, and two tweens
  // would share it.
  Tween& t = impl_->slots[slot];
  t.alive = false;
  --impl_->alive;
  impl_->freeSlots.push_back(slot);
  // Moved out because a completion may add a tween, which can reuse this slot or grow the vector
  // and leave `t` dangling.
  std::string op = std::move(t.completeOp);
  std::function<void()> fn = std::move(t.completeFn);
  Ref<SceneObject> owner = t.owner;
  t.get = nullptr;
  t.set = nullptr;
  if (!complete) return;
  if (!op.empty() && owner) {
    bool answered = false;
    // The search only decides whether to log; the call below goes out either way.
    for (const auto& c : owner->components()) answered = answered || (c->typeInfo() && c->typeInfo()->findOp(op).first);
    if (!answered)
      engine_.log().write("tween of \"" + owner->path() + "\": no component answers its completion \"" + op + "\"");
    engine_.callOnObject(*owner, op);
  }
  if (fn) fn();
}

void Tweens::afterUpdate() {
  const Time& clock = engine_.time();
  const std::size_t count = impl_->slots.size();  // tweens started by completions begin next frame
  for (std::uint32_t i = 0; i < count; ++i) {
    Tween& t = impl_->slots[i];
    if (!t.alive) continue;
    // Checked before any read or write, which would dereference the missing owner.
    if (t.hasOwner && !t.owner) {
      finish(i, false);
      continue;
    }
    // Time since the delay ran out: for a tween made at 10 with delay 0.5, this is -0.3 at time
    // 10.2, and the tween still waits.
    double elapsed = t.unscaled ? clock.unscaledTime - t.createdAtUnscaled - t.delay
                                : clock.time - t.createdAt - t.delay;
    if (elapsed + kTimeSlack < 0) continue;
    // Has to come before the total, because begin may turn a speed into a duration.
    if (!t.begun) t.begin();
    double total = static_cast<double>(t.duration) * t.loops;
    // Endless tweens have loops -1 and so a negative total, hence the loops test. A duration of 0
    // ends even those, which also keeps the division below valid.
    if (t.duration <= 0 || (t.loops >= 0 && elapsed + kTimeSlack >= total)) {
      // Writes the exact end value, since the frame may land past the end time.
      t.writeMasked(t.endValue());
      finish(i, true);
      continue;
    }
    // With duration 2 and elapsed 3, runs is 1.5: the second run (run = 1) is half done, and a
    // yoyo tween plays it backwards.
    double runs = elapsed / t.duration;
    double run = std::floor(runs);
    float frac = static_cast<float>(runs - run);
    bool backwards = t.loopMode == LoopMode::Yoyo && static_cast<long long>(run) % 2 == 1;
    t.writeMasked(t.valueAt(backwards ? 1 - frac : frac));
  }
}

void Tweens::sceneUnloaded() {
  // Ownerless tweens and those whose owner outlives the scene keep running.
  for (std::uint32_t i = 0; i < impl_->slots.size(); ++i)
    if (impl_->slots[i].alive && impl_->slots[i].hasOwner && !impl_->slots[i].owner) finish(i, false);
}

int Tweens::killAll(const SceneObject& o, bool complete) {
  int killed = 0;
  for (std::uint32_t i = 0; i < impl_->slots.size(); ++i) {
    Tween& t = impl_->slots[i];
    // Matches by address and then needs a live owner; ownerless custom tweens are left alone.
    if (!t.alive || !t.hasOwner || t.ownerKey != &o || !t.owner) continue;
    if (complete) {
      // A tween still in its delay has no start value yet, and its end may depend on one.
      if (!t.begun) t.begin();
      t.writeMasked(t.endValue());
    }
    finish(i, complete);
    ++killed;
  }
  return killed;
}

int Tweens::playingCount() const { return impl_->alive; }

// ---------------------------------------------------------------------------------------------
// Makers

namespace {
// Fills in a record that add will bring to life; ease, loops and the rest keep their defaults
// until the handle changes them.
Tween transformTween(SceneObject& o, Target target, Motion motion, std::uint8_t mask, Vec3 to, float duration) {
  Tween t;
  t.owner = &o;
  t.ownerKey = &o;
  t.hasOwner = true;
  t.target = target;
  t.motion = motion;
  t.mask = mask;
  t.to = to;
  t.duration = duration;
  return t;
}
Vec3 onAxis(Axis a, float v) {
  Vec3 out;
  out[static_cast<int>(a)] = v;
  return out;
}
Target channelTarget(Tweens::Channel c) {
  switch (c) {
    case Tweens::Channel::Position: return Target::LocalPosition;
    case Tweens::Channel::Rotation: return Target::LocalRotation;
    case Tweens::Channel::Scale: return Target::Scale;
  }
  return Target::LocalPosition;
}
Tween customTween(SceneObject* owner, std::string property, std::uint8_t mask, Motion motion,
                  std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration) {
  Tween t;
  t.owner = owner;
  t.ownerKey = owner;
  // Without an owner the tween is neither replaced by name nor ended by a destroyed object, and a
  // named completion has nothing to call.
  t.hasOwner = owner != nullptr;
  t.target = Target::Custom;
  t.motion = motion;
  t.mask = mask;
  t.property = std::move(property);
  t.get = std::move(get);
  t.set = std::move(set);
  t.to = to;
  t.duration = duration;
  return t;
}
}  // namespace

TweenHandle Tweens::move(SceneObject& o, Vec3 target, float duration, Space space) {
  Target kind = space == Space::World ? Target::Position : Target::LocalPosition;
  return add(transformTween(o, kind, Motion::To, kAllAxes, target, duration));
}
TweenHandle Tweens::moveAxis(SceneObject& o, Axis axis, float target, float duration, Space space) {
  Target kind = space == Space::World ? Target::Position : Target::LocalPosition;
  return add(transformTween(o, kind, Motion::To, maskOf(axis), onAxis(axis, target), duration));
}
TweenHandle Tweens::rotate(SceneObject& o, Vec3 euler, float duration, Space space) {
  Target kind = space == Space::World ? Target::Rotation : Target::LocalRotation;
  return add(transformTween(o, kind, Motion::To, kAllAxes, euler, duration));
}
TweenHandle Tweens::rotate(SceneObject& o, Quat target, float duration, Space space) {
  // Goes through Euler angles, so the components are interpolated separately rather than along one
  // arc.
  return rotate(o, target.eulerAngles(), duration, space);
}
TweenHandle Tweens::rotateBy(SceneObject& o, Vec3 degrees, float duration, Space space) {
  Target kind = space == Space::World ? Target::Rotation : Target::LocalRotation;
  Tween t = transformTween(o, kind, Motion::To, kAllAxes, degrees, duration);
  // Makes begin add the degrees to the start: from 90, a turn of 360 ends at 450.
  t.relative = true;
  return add(std::move(t));
}
TweenHandle Tweens::rotateAxis(SceneObject& o, Axis axis, float degrees, float duration, Space space) {
  Target kind = space == Space::World ? Target::Rotation : Target::LocalRotation;
  return add(transformTween(o, kind, Motion::To, maskOf(axis), onAxis(axis, degrees), duration));
}
TweenHandle Tweens::scale(SceneObject& o, Vec3 target, float duration) {
  return add(transformTween(o, Target::Scale, Motion::To, kAllAxes, target, duration));
}
TweenHandle Tweens::scaleAxis(SceneObject& o, Axis axis, float target, float duration) {
  return add(transformTween(o, Target::Scale, Motion::To, maskOf(axis), onAxis(axis, target), duration));
}
TweenHandle Tweens::shake(SceneObject& o, Channel channel, Vec3 strength, float duration, float vibrato) {
  Tween t = transformTween(o, channelTarget(channel), Motion::Shake, kAllAxes, strength, duration);
  t.vibrato = vibrato;
  return add(std::move(t));
}
TweenHandle Tweens::punch(SceneObject& o, Channel channel, Vec3 punchBy, float duration, float vibrato) {
  Tween t = transformTween(o, channelTarget(channel), Motion::Punch, kAllAxes, punchBy, duration);
  t.vibrato = vibrato;
  return add(std::move(t));
}

TweenHandle Tweens::tweenFloat(SceneObject* owner, std::string property, std::function<float()> get,
                               std::function<void(float)> set, float target, float duration) {
  // The float travels in x under an X-only mask, so each write calls the getter before the setter.
  return add(customTween(
      owner, std::move(property), maskOf(Axis::X), Motion::To, [get = std::move(get)] { return Vec3(get(), 0, 0); },
      [set = std::move(set)](Vec3 v) { set(v.x); }, Vec3(target, 0, 0), duration));
}
namespace {
std::function<Vec3()> widen(std::function<Vec2()> get) {
  return [get = std::move(get)] {
    Vec2 v = get();
    return Vec3(v.x, v.y, 0);
  };
}
std::function<void(Vec3)> narrow(std::function<void(Vec2)> set) {
  return [set = std::move(set)](Vec3 v) { set(Vec2(v.x, v.y)); };
}
constexpr std::uint8_t kXY = 0b011;
}  // namespace
TweenHandle Tweens::tweenVec2(SceneObject* owner, std::string property, std::function<Vec2()> get,
                              std::function<void(Vec2)> set, Vec2 target, float duration) {
  return add(customTween(owner, std::move(property), kXY, Motion::To, widen(std::move(get)), narrow(std::move(set)),
                         Vec3(target.x, target.y, 0), duration));
}
TweenHandle Tweens::tweenVec3(SceneObject* owner, std::string property, std::function<Vec3()> get,
                              std::function<void(Vec3)> set, Vec3 target, float duration) {
  // With the full mask the getter is needed only in begin, not at each write.
  return add(customTween(owner, std::move(property), kAllAxes, Motion::To, std::move(get), std::move(set), target,
                         duration));
}
TweenHandle Tweens::shakeVec2(SceneObject* owner, std::string property, std::function<Vec2()> get,
                              std::function<void(Vec2)> set, Vec2 strength, float duration, float vibrato) {
  Tween t = customTween(owner, std::move(property), kXY, Motion::Shake, widen(std::move(get)), narrow(std::move(set)),
                        Vec3(strength.x, strength.y, 0), duration);
  t.vibrato = vibrato;
  return add(std::move(t));
}
TweenHandle Tweens::punchVec2(SceneObject* owner, std::string property, std::function<Vec2()> get,
                              std::function<void(Vec2)> set, Vec2 punchBy, float duration, float vibrato) {
  Tween t = customTween(owner, std::move(property), kXY, Motion::Punch, widen(std::move(get)), narrow(std::move(set)),
                        Vec3(punchBy.x, punchBy.y, 0), duration);
  t.vibrato = vibrato;
  return add(std::move(t));
}

// ---------------------------------------------------------------------------------------------
// Handles

Tween* TweenHandle::get() const { return owner_ ? owner_->resolve(slot_, generation_) : nullptr; }

TweenHandle& TweenHandle::ease(Ease e) {
  // A stale handle resolves to null, so setters on it change nothing and can still be chained.
  if (Tween* t = get()) t->ease = e;
  return *this;
}
TweenHandle& TweenHandle::loops(int count, LoopMode mode) {
  if (Tween* t = get()) {
    t->loops = count < 0 ? -1 : std::max(count, 1);  // 0 runs would be no tween at all: play once
    t->loopMode = mode;
  }
  return *this;
}
TweenHandle& TweenHandle::delay(float seconds) {
  if (Tween* t = get()) t->delay = std::max(0.0f, seconds);
  return *this;
}
TweenHandle& TweenHandle::unscaled(bool value) {
  if (Tween* t = get()) t->unscaled = value;
  return *this;
}
TweenHandle& TweenHandle::speedBased(bool value) {
  // Looked at only in begin, so it has no effect once the tween has begun.
  if (Tween* t = get()) t->speedBased = value;
  return *this;
}
TweenHandle& TweenHandle::onComplete(std::string op) {
  if (Tween* t = get()) t->completeOp = std::move(op);
  return *this;
}
TweenHandle& TweenHandle::onComplete(std::function<void()> callback) {
  if (Tween* t = get()) t->completeFn = std::move(callback);
  return *this;
}
void TweenHandle::kill(bool complete) {
  Tween* t = get();
  if (!t) return;
  // Skips the write when an owner was given but is gone, as there is no object left to write to.
  if (complete && (!t->hasOwner || t->owner)) {
    if (!t->begun) t->begin();
    t->writeMasked(t->endValue());
  }
  owner_->finish(slot_, complete);
}
bool TweenHandle::isPlaying() const { return get() != nullptr; }

// ---------------------------------------------------------------------------------------------

Tweens& tweens(Engine& engine) {
  // installTweens must have run for this engine; otherwise the lookup is null and this throws.
  Tweens* t = engine.system<Tweens>();
  if (!t) throw std::logic_error("tweens used before installTweens(engine)");
  return *t;
}

void installTweens(Engine& engine) {
  // A second call keeps the existing system, whose address the handles hold.
  if (!engine.system<Tweens>()) engine.addSystem(std::make_unique<Tweens>(engine));
}

}  // namespace engine
