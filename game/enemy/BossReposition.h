// The boss's shortcut back to the child: once a prank reaction has gone off, each time the child
// enters this volume the level's main adult is moved to the spot tagged "EnemyRedirectPos".
#pragma once

#include "engine/core/Component.h"

class BossReposition : public engine::Component {
 public:
  bool workDone = false;

  void WorkDone() { workDone = true; }
  void onTriggerEnter(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<BossReposition>& t) {
    t.field("workDone", &BossReposition::workDone).op("WorkDone", &BossReposition::WorkDone);
  }
};
