#include "game/interaction/TrapReaction.h"

#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/enemy/WayPoint.h"
#include "game/interaction/ChairWithPin.h"
#include "game/interaction/ReactionSteps.h"
#include "game/ui/hud/HUD.h"

void TrapReaction::start() {
  mHud = reaction::findHud(engine());
  neighbor = reaction::findAdult(engine());
}

void TrapReaction::update() {
  // Pinned to the trap: a patrol step that ends meanwhile must not send the adult elsewhere. Not
  // once the adult is stopped here, or its agent would be handed a path again.
  if (disableRedirection || !neighbor || !getComponent<WayPoint>()) return;
  auto* agent = neighbor->getComponent<engine::NavMeshAgent>();
  if (agent && agent->enabled()) redirectAdult();
}

void TrapReaction::OnInteraction() {
  reaction::resizeSecondaryView(engine());
  reaction::setAgentEnabled(adult(), false);
  if (!once && Dialogue) {
    Dialogue->play();
    once = true;
  }
  OnTrapReaction.raise();
  if (auto* volume = getComponent<engine::BoxCollider>()) volume->setEnabled(false);
  after("levelWinSituation", 8);
}

void TrapReaction::levelWinSituation() { reaction::win(mHud); }

void TrapReaction::describe(engine::TypeBuilder<TrapReaction>& t) {
  t.base<EnemyInteraction>()
      .field("once", &TrapReaction::once)
      .field("Dialogue", &TrapReaction::Dialogue)
      .field("mHud", &TrapReaction::mHud)
      .field("neighbor", &TrapReaction::neighbor)
      .field("mouseTrap", &TrapReaction::mouseTrap)
      .op("OnInteraction", &TrapReaction::OnInteraction)
      .op("levelWinSituation", &TrapReaction::levelWinSituation);
}
