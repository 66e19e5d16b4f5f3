#include "game/interaction/DonutCollection.h"

void DonutCollection::describe(engine::TypeBuilder<DonutCollection>& t) {
  t.base<Interactable>()
      .field("assistantDialogue", &DonutCollection::assistantDialogue)
      .op("onCollection", &DonutCollection::onCollection)
      .op("AssistantDial", &DonutCollection::AssistantDial);
}

void DonutCollection::onCollection() {
  Interactable::onCollection();
  invoke("AssistantDial", 0.9f);
}

void DonutCollection::AssistantDial() {
  // With no line assigned, the donuts are still collected, silently.
  if (assistantDialogue) assistantDialogue->play();
}
