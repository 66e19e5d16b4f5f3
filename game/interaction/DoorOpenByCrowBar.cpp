/*
 * Matches what the door offers to what the child holds: entering the volume shows either the
 * button group or the prompt, and attaches the listener in both cases. Leaving takes the button
 * and the listener away unless placed is set.
 */
#include "game/interaction/DoorOpenByCrowBar.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Widgets.h"
#include "game/core/GameManagerScript.h"

void DoorOpenByCrowBar::start() {
  if (engine::SceneObject* o = engine().findWithTag(Constant::TAG::MANAGER)) gameManager = o->getComponent<GameManagerScript>();
}

// A button inside an inactive panel would stay hidden, so panel, button and icon are switched
// together.
void DoorOpenByCrowBar::showButtonGroup(bool shown) {
  if (!interactionBtn) return;
  if (engine::SceneObject* panel = interactionBtn->parent()) panel->setActive(shown);
  interactionBtn->setActive(shown);
  if (!interactionBtn->children().empty()) interactionBtn->children()[0]->setActive(shown);
}

// Both calls pass the same receiver and member pointer, cast to Interactable, so remove can match
// what add registered. Being virtual, the call still lands in this class's onCollection.
void DoorOpenByCrowBar::listen(bool on) {
  auto* button = interactionBtn ? interactionBtn->getComponent<engine::Button>() : nullptr;
  if (!button) return;
  if (on)
    button->listeners().add(static_cast<Interactable*>(this), &Interactable::onCollection);
  else
    button->listeners().remove(static_cast<Interactable*>(this), &Interactable::onCollection);
}

void DoorOpenByCrowBar::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::PLAYER_CAM)) return;
  playerCam = &other.gameObject();
  if (holds(DependencyObjectId))
    showButtonGroup(true);
  else
    setShown(collectCanvas, true);  // tells the child what it still needs
  listen(true);
}

void DoorOpenByCrowBar::onTriggerExit(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::PLAYER_CAM) || placed) return;
  showButtonGroup(false);
  if (keyTutorialPending()) setShown(collectCanvas, false);
  listen(false);
}

void DoorOpenByCrowBar::onCollection() {
  // The listener is attached even without the needed item, so a press in that state ends here.
  if (!holds(DependencyObjectId)) return;
  if (!interactionBtn) return;
  interactionBtn->setActive(false);
  if (engine::SceneObject* panel = interactionBtn->parent()) panel->setActive(false);
}

void DoorOpenByCrowBar::describe(engine::TypeBuilder<DoorOpenByCrowBar>& t) {
  describeSpot(t, "pinPlaced");
  t.op("onCollection", &DoorOpenByCrowBar::onCollection);
}
