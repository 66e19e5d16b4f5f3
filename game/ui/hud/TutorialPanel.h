// Rides on a lesson's overlay: while the overlay is up, the camera touch-pad is put away, so the
// view cannot be dragged behind it.
#pragma once

#include "engine/core/Component.h"

class TutorialPanel : public engine::Component {
 public:
  void onEnable() override { setLookPad(false); }
  void onDisable() override { setLookPad(true); }

  static void describe(engine::TypeBuilder<TutorialPanel>&) {}

 private:
  void setLookPad(bool shown);
};
