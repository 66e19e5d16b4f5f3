// Lets a desktop player press an on-screen button with a key: when the input action fires, the
// Button on this object is clicked as a tap would click it (not while hidden or not interactable).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Engine.h"

class ButtonShortcut : public engine::Component {
 public:
  std::string action;  // an input action: "use", "hide", "door", "pause", "back"...
  // False: the key does nothing in frames where game time stands still, so the key that opened
  // a time-stopping screen (pause) does not also press this button again behind it.
  bool worksWhileStopped = false;

  void onEnable() override;
  void start() override;
  void update() override;

  static void describe(engine::TypeBuilder<ButtonShortcut>& t);

 private:
  // The key press that showed this button (opening its screen) does not press it as well.
  std::int64_t shownInFrame_ = -1;
};
