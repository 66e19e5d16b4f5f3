// Delayed calls of operations by name, and routines.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class Engine;

class Scheduler {
 public:
  explicit Scheduler(Engine& engine);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Delayed calls fire in a later frame once the delay has passed, also on disabled components
  // and inactive objects; destroying the component drops them. interval < 0: once.
  void invoke(Component& target, std::string op, double delay, bool unscaled, double interval = -1);
  void cancelInvoke(const Component& target, std::string_view op);  // empty op: all of them
  bool isInvoking(const Component& target, std::string_view op) const;

  // Runs the routine at once up to its first wait; refused on an inactive object.
  RoutineHandle start(Component& owner, Routine routine, std::string name);
  void stop(RoutineHandle handle);
  void stop(const Component& owner, std::string_view name);
  void stopAll(const Component& owner);
  bool isRunning(RoutineHandle handle) const;
  std::size_t runningCount() const;

  // Frame phases.
  void runDue();                 // after update: delayed calls, then routines
  void runAfterPhysicsStep();    // routines waiting for a physics step
  void runEndOfFrame();          // routines waiting for the end of the frame
  void dropOwner(const Component& owner);  // the component is being destroyed
  void clear();

 private:
  struct Invocation;
  struct Entry;
  bool ready(const Entry& e, WaitKind phase) const;
  void resume(Entry& e);
  void arm(Entry& e);
  void finish(Entry& e);
  void runRoutines(WaitKind phase);
  void compact();

  Engine& engine_;
  std::vector<std::unique_ptr<Invocation>> invocations_;
  std::vector<std::unique_ptr<Entry>> routines_;
  std::uint64_t nextId_ = 1;
  std::uint64_t nextInvocation_ = 1;
  std::uint64_t physicsSteps_ = 0;
};

}  // namespace engine
