/*
 * Gives components short ways to their object, the engine and the scheduler, which do the actual
 * work. Everything here except typeName() goes through object_, so it can be used only once the
 * component belongs to an object, not in a constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"

namespace engine {

void Component::setEnabled(bool value) {
  // Setting the same value again does not trigger the lifecycle step below.
  if (enabled_ == value) return;
  // Stored before the call, so the engine already sees the new value.
  enabled_ = value;
  object_->engine().syncLifecycle(*this);
}

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }
const Time& Component::time() const { return object_->engine().time(); }

const std::string& Component::typeName() const {
  // Static because a reference to it is returned.
  static const std::string unregistered = "Component";
  return type_ ? type_->name : unregistered;
}

void Component::invoke(std::string_view op, float seconds) {
  engine().scheduler().invoke(*this, std::string(op), seconds, false);
}
void Component::invokeUnscaled(std::string_view op, float seconds) {
  engine().scheduler().invoke(*this, std::string(op), seconds, true);
}
void Component::invokeRepeating(std::string_view op, float delay, float interval) {
  // Repeating calls run on scaled time: the `false` is the flag that invokeUnscaled() sets to
  // true.
  engine().scheduler().invoke(*this, std::string(op), delay, false, interval);
}
void Component::cancelInvoke(std::string_view op) { engine().scheduler().cancelInvoke(*this, op); }
void Component::cancelInvoke() { engine().scheduler().cancelInvoke(*this, {}); }
bool Component::isInvoking(std::string_view op) const { return engine().scheduler().isInvoking(*this, op); }

RoutineHandle Component::startRoutine(Routine routine, std::string name) {
  return engine().scheduler().start(*this, std::move(routine), std::move(name));
}
void Component::stopRoutine(const RoutineHandle& handle) { engine().scheduler().stop(handle); }
void Component::stopRoutine(std::string_view name) { engine().scheduler().stop(*this, name); }
void Component::stopAllRoutines() { engine().scheduler().stopAll(*this); }

}  // namespace engine
