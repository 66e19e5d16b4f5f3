// A piece of the HUD that belongs to the child's own view (the hiding shade and its line): while a
// shot's camera covers that view (a cut-scene, a closing shot) its pictures are not drawn, and they
// come back with the view. Whoever shows and hides the piece still does; this only keeps it off the
// shot.
#pragma once

#include "engine/core/Component.h"

class HiddenDuringShots : public engine::Component {
 public:
  void lateUpdate() override;
  void onDisable() override { draw(true); }

  static void describe(engine::TypeBuilder<HiddenDuringShots>&) {}

 private:
  void draw(bool drawn);
  bool drawn_ = true;
};
