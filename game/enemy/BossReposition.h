// The boss's shortcut back to the child, armed once a prank has gone off. So far only the arming
// that the pranks' reactions call.
#pragma once

#include "engine/core/Component.h"

class BossReposition : public engine::Component {
 public:
  bool workDone = false;

  void WorkDone() { workDone = true; }

  static void describe(engine::TypeBuilder<BossReposition>& t) {
    t.field("workDone", &BossReposition::workDone).op("WorkDone", &BossReposition::WorkDone);
  }
};
