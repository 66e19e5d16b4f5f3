/*
 * Plays a short timed scene from one routine begun in start(): three sounds in a fixed order, each
 * after its own wait, and then the object is destroyed.
 */
#include "game/cinematics/ArmyCinematic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

void ArmyCinematic::describe(engine::TypeBuilder<ArmyCinematic>& t) {
  t.field("wait1", &ArmyCinematic::wait1)
      .field("wait2", &ArmyCinematic::wait2)
      .field("wait3", &ArmyCinematic::wait3)
      .field("wait4", &ArmyCinematic::wait4)
      .field("Laugh", &ArmyCinematic::Laugh)
      .field("reload", &ArmyCinematic::reload)
      .field("footsteps", &ArmyCinematic::footsteps);
}

void ArmyCinematic::start() { startRoutine(run(), "army"); }

// The waits add up: with 1, 2, 3 and 4 seconds, the reload comes at 1, the laugh at 3, the
// footsteps at 6 and the end at 10. An unset sound is skipped but its wait still passes.
engine::Routine ArmyCinematic::run() {
  co_await engine::wait(wait1);
  if (reload) reload->play();
  co_await engine::wait(wait2);
  if (Laugh) Laugh->play();
  co_await engine::wait(wait3);
  if (footsteps) footsteps->gameObject().setActive(true);
  co_await engine::wait(wait4);
  engine().destroy(&gameObject());
}
