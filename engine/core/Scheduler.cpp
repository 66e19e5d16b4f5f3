/*
 * Runs delayed calls and coroutines at fixed points of a frame. Both live in vectors of
 * heap-allocated records, which are only flagged or finished during a pass; compact() erases them
 * afterwards, so operations and routines may schedule or stop work while a pass is under way. A
 * routine cycles through resume(), which runs it to its next suspension, arm(), which records what
 * it waits for, and ready(), which tests that wait against the current phase.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {
// Tolerance of "at least s seconds have passed", so sums of frame times that should equal s do.
constexpr double kTimeSlack = 1e-6;
}  // namespace

// The raw target may be used only while alive has not expired; sequence orders calls that are due
// at the same time.
struct Scheduler::Invocation {
  std::uint64_t sequence;
  Component* target;
  std::weak_ptr<char> alive;
  std::string op;
  double due;
  bool unscaled;
  double interval;
  std::int64_t frame;  // frame in which it was scheduled: it fires in a later one
  bool cancelled = false;
};

// target is a point on the scaled or unscaled clock, while frame and physicsStep hold the counts
// at the last suspension; wait.kind decides which of them ready() reads.
struct Scheduler::Entry {
  std::uint64_t id;
  Component* owner;
  std::weak_ptr<char> alive;
  std::string name;
  Routine::Handle handle;
  WaitRequest wait;
  double target = 0;
  std::int64_t frame = 0;
  std::uint64_t physicsStep = 0;
  bool stopped = false;
  bool running = false;
  bool finished = false;
};

Scheduler::Scheduler(Engine& engine) : engine_(engine) {}
Scheduler::~Scheduler() { clear(); }

// ---------------------------------------------------------------------------------------------
// Delayed calls

void Scheduler::invoke(Component& target, std::string op, double delay, bool unscaled, double interval) {
  const Time& t = engine_.time();
  double now = unscaled ? t.unscaledTime : t.time;
  invocations_.push_back(std::make_unique<Invocation>(Invocation{nextInvocation_++, &target, target.lifeToken(),
                                                                 std::move(op), now + std::max(0.0, delay), unscaled,
                                                                 interval, t.frameCount}));
}

void Scheduler::cancelInvoke(const Component& target, std::string_view op) {
  // Flagging instead of erasing keeps the raw pointers collected by runDue() valid when an
  // operation cancels calls.
  for (auto& inv : invocations_)
    if (inv->target == &target && (op.empty() || inv->op == op)) inv->cancelled = true;
}

bool Scheduler::isInvoking(const Component& target, std::string_view op) const {
  return std::any_of(invocations_.begin(), invocations_.end(), [&](const auto& inv) {
    return !inv->cancelled && !inv->alive.expired() && inv->target == &target && (op.empty() || inv->op == op);
  });
}

void Scheduler::runDue() {
  const Time& t = engine_.time();
  std::vector<Invocation*> due;
  for (auto& inv : invocations_) {
    if (inv->cancelled || inv->alive.expired()) continue;
    double now = inv->unscaled ? t.unscaledTime : t.time;
    // Ten frames of 0.1 s add up to slightly less than 1.0 in doubles; the slack lets a call due
    // at 1.0 fire then, not one frame late.
    if (inv->frame < t.frameCount && now + kTimeSlack >= inv->due) due.push_back(inv.get());
  }
  std::stable_sort(due.begin(), due.end(), [](const Invocation* a, const Invocation* b) {
    return a->due != b->due ? a->due < b->due : a->sequence < b->sequence;
  });
  for (Invocation* inv : due) {
    // An earlier call in this same pass may have cancelled this one or destroyed its target.
    if (inv->cancelled || inv->alive.expired() || inv->target->destroyPending()) continue;
    if (inv->interval >= 0) {
      // The next time counts from the old due time, so lateness does not add up: due at 2.0 with
      // interval 0.5 and fired at 2.1, it is next due at 2.5. The lower bound makes even an
      // interval of zero move on. After a stall, missed repeats fire one per frame.
      inv->due += std::max(inv->interval, 1e-4);
      inv->frame = t.frameCount;
    } else {
      // Cancelled before the call, so isInvoking() is already false inside the operation, which
      // may schedule itself again.
      inv->cancelled = true;
    }
    engine_.call(*inv->target, inv->op);
  }
  runRoutines(WaitKind::Frame);
  compact();
}

// ---------------------------------------------------------------------------------------------
// Routines

RoutineHandle Scheduler::start(Component& owner, Routine routine, std::string name) {
  // From here on the scheduler owns the coroutine frame, so a refusal has to destroy it.
  Routine::Handle h = routine.release();
  if (!h) return {};
  if (!owner.gameObject().activeInHierarchy() || owner.gameObject().destroyPending()) {
    engine_.log().write("Routine \"" + name + "\" couldn't be started because the game object '" +
                        owner.gameObject().name() + "' is inactive!");
    h.destroy();
    return {};
  }
  routines_.push_back(std::make_unique<Entry>());
  Entry& e = *routines_.back();
  e.id = nextId_++;
  e.owner = &owner;
  e.alive = owner.lifeToken();
  e.name = std::move(name);
  e.handle = h;
  std::uint64_t id = e.id;
  resume(e);  // entries live on the heap: `e` stays valid while routines_ grows
  return RoutineHandle(id);
}

void Scheduler::resume(Entry& e) {
  e.running = true;
  e.handle.promise().pending = {};
  e.handle.resume();
  e.running = false;
  if (e.handle.promise().error) {
    try {
      std::rethrow_exception(e.handle.promise().error);
    } catch (const std::exception& ex) {
      engine_.log().write("Routine \"" + e.name + "\" of " + e.owner->gameObject().name() + " failed: " + ex.what());
    } catch (...) {
      engine_.log().write("Routine \"" + e.name + "\" of " + e.owner->gameObject().name() + " failed");
    }
    finish(e);
    return;
  }
  // A stop() issued while the routine ran takes effect here, now that it is suspended and its
  // frame may be destroyed.
  if (e.handle.done() || e.stopped) {
    finish(e);
    return;
  }
  arm(e);
}

void Scheduler::arm(Entry& e) {
  const Time& t = engine_.time();
  e.wait = e.handle.promise().pending;
  e.frame = t.frameCount;
  e.physicsStep = physicsSteps_;
  switch (e.wait.kind) {
    case WaitKind::Seconds: e.target = t.time + e.wait.seconds; break;
    case WaitKind::UnscaledSeconds: e.target = t.unscaledTime + e.wait.seconds; break;
    case WaitKind::None:
      // A co_await on something that is not one of ours: treat as the next frame.
      e.wait.kind = WaitKind::Frame;
      break;
    default: break;
  }
}

void Scheduler::finish(Entry& e) {
  if (e.finished) return;
  // Set before destroy(), which runs the destructors of the routine's locals: if one of them stops
  // this routine, the nested finish() returns at once.
  e.finished = true;
  if (e.handle) e.handle.destroy();
  e.handle = {};
}

bool Scheduler::ready(const Entry& e, WaitKind phase) const {
  const Time& t = engine_.time();
  switch (e.wait.kind) {
    case WaitKind::Seconds: return phase == WaitKind::Frame && e.frame < t.frameCount && t.time + kTimeSlack >= e.target;
    case WaitKind::UnscaledSeconds:
      return phase == WaitKind::Frame && e.frame < t.frameCount && t.unscaledTime + kTimeSlack >= e.target;
    case WaitKind::Frame: return phase == WaitKind::Frame && e.frame < t.frameCount;
    // A routine armed at count 7 resumes in the pass that raises the count to 8; if it waits
    // again, it arms with 8 and needs the next step.
    case WaitKind::PhysicsStep: return phase == WaitKind::PhysicsStep && e.physicsStep < physicsSteps_;
    // There is no frame check: a wait begun earlier in this frame ends in this frame, and
    // runRoutines() visits an entry once per pass.
    case WaitKind::EndOfFrame: return phase == WaitKind::EndOfFrame;
    case WaitKind::Routine: return phase == WaitKind::Frame && !isRunning(RoutineHandle(e.wait.routine));
    case WaitKind::None: return false;
  }
  return false;
}

void Scheduler::runRoutines(WaitKind phase) {
  if (phase == WaitKind::PhysicsStep) ++physicsSteps_;
  const std::size_t count = routines_.size();  // routines started meanwhile wait for the next pass
  // An index survives the reallocation that start() can cause from inside a routine; an iterator
  // would not.
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = *routines_[i];
    if (e.finished || e.running) continue;
    // An owner marked for destruction this frame gets no more calls, its routines included.
    if (e.stopped || e.alive.expired() || e.owner->destroyPending() || !e.owner->gameObject().activeInHierarchy()) {
      finish(e);
      continue;
    }
    if (ready(e, phase)) resume(e);
  }
}

void Scheduler::runAfterPhysicsStep() { runRoutines(WaitKind::PhysicsStep); }
void Scheduler::runEndOfFrame() {
  runRoutines(WaitKind::EndOfFrame);
  compact();
}

void Scheduler::stop(RoutineHandle handle) {
  for (auto& e : routines_)
    if (e->id == handle.id()) {
      // Destroying a coroutine while it executes is undefined behaviour, so one that stops itself
      // is only flagged here.
      e->stopped = true;
      if (!e->running) finish(*e);
    }
}

void Scheduler::stop(const Component& owner, std::string_view name) {
  for (auto& e : routines_)
    if (e->owner == &owner && e->name == name) {
      e->stopped = true;
      if (!e->running) finish(*e);
    }
}

void Scheduler::stopAll(const Component& owner) {
  for (auto& e : routines_)
    if (e->owner == &owner && !e->alive.expired()) {
      e->stopped = true;
      if (!e->running) finish(*e);
    }
}

bool Scheduler::isRunning(RoutineHandle handle) const {
  return std::any_of(routines_.begin(), routines_.end(),
                     [&](const auto& e) { return e->id == handle.id() && !e->finished && !e->stopped; });
}

std::size_t Scheduler::runningCount() const {
  return static_cast<std::size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const auto& e) { return !e->finished && !e->stopped; }));
}

void Scheduler::dropOwner(const Component& owner) {
  cancelInvoke(owner, {});
  stopAll(owner);
}

void Scheduler::compact() {
  invocations_.erase(std::remove_if(invocations_.begin(), invocations_.end(),
                                    [](const auto& inv) { return inv->cancelled || inv->alive.expired(); }),
                     invocations_.end());
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const auto& e) { return e->finished && !e->running; }),
                  routines_.end());
}

void Scheduler::clear() {
  // finish() destroys the coroutine frames, which erasing the entries would not do. The id counter
  // is not reset, so an old handle cannot match a later routine.
  for (auto& e : routines_)
    if (!e->running) finish(*e);
  routines_.clear();
  invocations_.clear();
}

}  // namespace engine
