/*
 * The first entry closes the volume and starts a routine that paces the drink, changes the patrol
 * and speeds up time before handing over to Finish.
 */
#include "game/interaction/ChilliBowl.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/enemy/WayPoint.h"
#include "game/enemy/WayPointMovement.h"
#include "game/interaction/ReactionSteps.h"
#include "game/ui/hud/HUD.h"

void ChilliBowl::OnInteraction() {
  // True means not yet used, so this lets only the first entry through.
  if (!once) return;
  once = false;
  reaction::resizeSecondaryView(engine());
  if (auto* volume = getComponent<engine::Collider>()) volume->setEnabled(false);
  startRoutine(LevelEnd());
}

// The cup goes at 3 s, returns with the dialogue at 5 s, and the run begins at 9 s.
engine::Routine ChilliBowl::LevelEnd() {
  co_await engine::wait(3);
  if (Cup) Cup->setActive(false);
  co_await engine::wait(2);
  if (Cup) Cup->setActive(true);
  reaction::play(dialogue);
  co_await engine::wait(4);
  // The waypoint on this object is changed too, so it asks for Run with no waiting time.
  if (auto* point = getComponent<WayPoint>()) {
    point->animationToPlay = Enemy_States::Run;
    point->waitTime = 0;
  }
  engine::SceneObject* runner = adult();
  if (WayPointMovement* patrol = reaction::patrolOf(runner)) patrol->isGhost = true;
  // The chilli makes everything rush; the win screen's next step sets the time scale back.
  engine().time().timeScale += 2;
  reaction::setState(runner, Enemy_States::Run);
  // Counted in game time: from a scale of 1 the addition gives 3, so 15 s pass in 5 real seconds.
  after("Finish", 15);
}

void ChilliBowl::Finish() { reaction::win(reaction::findHud(engine())); }

void ChilliBowl::describe(engine::TypeBuilder<ChilliBowl>& t) {
  t.base<EnemyInteraction>()
      .field("Cup", &ChilliBowl::Cup)
      .field("once", &ChilliBowl::once)
      .field("dialogue", &ChilliBowl::dialogue)
      .op("OnInteraction", &ChilliBowl::OnInteraction)
      .op("Finish", &ChilliBowl::Finish);
}
