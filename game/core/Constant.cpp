/*
 * Holds the logging and reset code behind the shared constants; both event calls end in the same
 * log line.
 */
#include "game/core/Constant.h"

#include "engine/core/Engine.h"

namespace {
void logEvent(const std::string& eventName) {
  // With no current engine the event is dropped quietly.
  if (engine::Engine* e = engine::Engine::current()) e->log().write("event Is:: " + eventName);
}
}  // namespace

void Constant::LogDesignEvent(const std::string& eventName) { logEvent(eventName); }
void Constant::LogProgressionEvent(const std::string& eventName) { logEvent(eventName); }

// Must match the initial values in the header; a counter added there needs a line here, or its
// value carries over into the next test case.
void Constant::resetStatics() {
  CurrEP = 0;
  CurrLevel = 0;
  ReplayLevel = 0;
  HintCount = -1;
  Count = 1;
  objectsCounter = 0;
  levelValue = 1;
}
