/*
 * Switches two effect objects on, one after the other, from a single routine begun at the start.
 */
#include "game/cinematics/ScientistCinematic.h"

#include "engine/audio/AudioSource.h"

void ScientistCinematic::describe(engine::TypeBuilder<ScientistCinematic>& t) {
  t.field("wait1", &ScientistCinematic::wait1)
      .field("wait2", &ScientistCinematic::wait2)
      .field("particalEffect1", &ScientistCinematic::particalEffect1)
      .field("particalEffect2", &ScientistCinematic::particalEffect2)
      .field("crazyLaugh", &ScientistCinematic::crazyLaugh);
}

void ScientistCinematic::start() { startRoutine(run(), "experiment"); }

// wait2 counts from the first effect, not from the start: with wait1 at 3 and wait2 at 2, the
// second effect comes on at 5 seconds. An empty effect is skipped but its wait still passes.
engine::Routine ScientistCinematic::run() {
  co_await engine::wait(wait1);
  if (particalEffect1) particalEffect1->setActive(true);
  co_await engine::wait(wait2);
  if (particalEffect2) particalEffect2->setActive(true);
}
