#include "game/ui/menu/PanelToggle.h"

void PanelToggle::describe(engine::TypeBuilder<PanelToggle>& t) {
  t.field("panel", &PanelToggle::panel).field("hidden", &PanelToggle::hidden).op("Show", &PanelToggle::Show).op("Hide", &PanelToggle::Hide);
}

void PanelToggle::Show() {
  if (hidden) hidden->setActive(false);
  target().setActive(true);
  // A panel that refused to open (the mission while the briefing is up) gives the card back.
  if (!target().activeSelf() && hidden) hidden->setActive(true);
}

void PanelToggle::Hide() { target().setActive(false); }

void PanelToggle::onDisable() {
  if (hidden) hidden->setActive(true);
}
