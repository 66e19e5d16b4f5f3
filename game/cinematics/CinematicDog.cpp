/*
 * Runs the dog's scene as one timed routine that steers the nav agent, sets the animator and locks
 * the player's look control through the HUD. The waits add up, so changing one shifts all that
 * follows it.
 */
#include "game/cinematics/CinematicDog.h"

#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/cinematics/CutScene.h"
#include "game/ui/hud/HUD.h"

void CinematicDog::describe(engine::TypeBuilder<CinematicDog>& t) {
  t.field("navMesh", &CinematicDog::navMesh)
      .required()
      .field("targetPoint", &CinematicDog::targetPoint)
      .field("animController", &CinematicDog::animController);
}

void CinematicDog::start() { startRoutine(run(), "dog"); }

// Counted from the start: first walk at 2 seconds, Anim set at 5, second walk and look control
// back at 7.5, dog gone at 17.5.
engine::Routine CinematicDog::run() {
  setLookControl(false);
  co_await engine::wait(2);
  walkTo(0);
  co_await engine::wait(3);
  if (animController) animController->setInteger("Anim", 1);
  co_await engine::wait(2.5);
  walkTo(1);
  setLookControl(true);
  co_await engine::wait(10);
  // Comes last because it switches off the object that runs this routine; the look control has
  // been given back by then.
  gameObject().setActive(false);
}

// A missing or empty point, or no agent, skips the walk while the routine's timing goes on: with
// one point in the list, walkTo(1) does nothing.
void CinematicDog::walkTo(int index) {
  if (index < static_cast<int>(targetPoint.size()) && targetPoint[index] && navMesh)
    navMesh->setDestination(targetPoint[index]->transform().position());
}

void CinematicDog::setLookControl(bool on) {
  if (HUD* h = cutscene::hud(engine()))
    if (h->CNControlCamera) h->CNControlCamera->setActive(on);
}
