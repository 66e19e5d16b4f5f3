/*
 * Builds the door trap on PrankSpot's placement steps. Entering the trigger closes the door and
 * freezes the player; onCollection places the trap, and RotateObject follows by a delayed call to
 * turn the player and show the tutorial. The door is looked up by tag at each use, so a scene
 * without one just skips the door steps.
 */
#include "game/interaction/WaterTrap.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"

namespace {
engine::SceneObject* mainDoor(engine::Engine& e) { return e.findWithTag("MainDoor"); }
}  // namespace

void WaterTrap::onTriggerEnter(engine::Collider& other) {
  // Comes before the player test, so a collider that is not the player's closes the door too.
  if (engine::SceneObject* door = mainDoor(engine())) engine().callOnObject(*door, "CloseDoor");
  if (!playerEntered(other)) return;
  // Without barrePosition the player turns toward the trap itself.
  freezeAndTurnTowards(barrePosition ? barrePosition->transform().position() : transform().position());
}

void WaterTrap::onTriggerExit(engine::Collider& other) {
  if (keyTutorialPending()) setShown(collectCanvas, false);
  PrankSpot::onTriggerExit(other);
}

void WaterTrap::onCollection() {
  if (!holds(DependencyObjectId) || placed) return;
  beginPlacement();
  setShown(pin, true);
  invoke("RotateObject", 1.2f);
  endPlacement();
  // The bucket over the main door.
  if (engine::SceneObject* door = mainDoor(engine()))
    if (!door->children().empty() && !door->children()[0]->children().empty())
      door->children()[0]->children()[0]->setActive(true);
  Constant::LogDesignEvent("Tutorial:Step4");
  // On level 1 a placement logs both steps, on other levels Step4 alone.
  if (Constant::CurrLevel == 1) Constant::LogDesignEvent("Tutorial:Step5");
}

void WaterTrap::RotateObject() {
  if (player && runPosition) turnTowards(*player, runPosition->transform().position());
  showBackwardTutorial(backwardArrows, ForwardArrows, hideBackTutorial);
}

void WaterTrap::describe(engine::TypeBuilder<WaterTrap>& t) {
  describeSpot(t, "pinPlaced");
  t.field("pin", &WaterTrap::pin)
      .field("barrePosition", &WaterTrap::barrePosition)
      .field("runPosition", &WaterTrap::runPosition)
      .field("hideBackTutorial", &WaterTrap::hideBackTutorial)
      .field("backwardArrows", &WaterTrap::backwardArrows)
      .field("ForwardArrows", &WaterTrap::ForwardArrows)
      .op("onCollection", &WaterTrap::onCollection)
      .op("RotateObject", &WaterTrap::RotateObject)
      .op("levelWinSituation", &WaterTrap::levelWinSituation);
}
