// Routines: C++20 coroutines owned by a component, resumed by the engine between frames.
//
//   engine::Routine Door::swing() {
//     co_await engine::wait(0.5f);        // scaled seconds; frozen while time is stopped
//     co_await engine::nextFrame();
//     co_await engine::nextPhysicsStep();
//     co_await engine::endOfFrame();      // also while time is stopped
//     co_await engine::waitUnscaled(1);
//   }
//   startRoutine(swing());
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>

namespace engine {

enum class WaitKind { None, Seconds, UnscaledSeconds, Frame, PhysicsStep, EndOfFrame, Routine };

struct WaitRequest {
  WaitKind kind = WaitKind::None;
  double seconds = 0;
  std::uint64_t routine = 0;
};

class Routine {
 public:
  struct promise_type {
    WaitRequest pending;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Identifies a started routine; empty when starting was refused. Awaiting it waits until it ends.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}
  std::uint64_t id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  bool operator==(const RoutineHandle&) const = default;

  bool await_ready() const noexcept { return id_ == 0; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().pending = {WaitKind::Routine, 0, id_}; }
  void await_resume() const noexcept {}

 private:
  std::uint64_t id_ = 0;
};

struct WaitAwaiter {
  WaitRequest request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().pending = request; }
  void await_resume() const noexcept {}
};

inline WaitAwaiter wait(double seconds) { return {{WaitKind::Seconds, seconds, 0}}; }
inline WaitAwaiter waitUnscaled(double seconds) { return {{WaitKind::UnscaledSeconds, seconds, 0}}; }
inline WaitAwaiter nextFrame() { return {{WaitKind::Frame, 0, 0}}; }
inline WaitAwaiter nextPhysicsStep() { return {{WaitKind::PhysicsStep, 0, 0}}; }
inline WaitAwaiter endOfFrame() { return {{WaitKind::EndOfFrame, 0, 0}}; }

}  // namespace engine
