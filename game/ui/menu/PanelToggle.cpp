#include "game/ui/menu/PanelToggle.h"

void PanelToggle::describe(engine::TypeBuilder<PanelToggle>& t) {
  t.field("panel", &PanelToggle::panel).field("hidden", &PanelToggle::hidden).op("Show", &PanelToggle::Show).op("Hide", &PanelToggle::Hide);
}

void PanelToggle::Show() { target().setActive(true); }
void PanelToggle::Hide() { target().setActive(false); }

void PanelToggle::onEnable() {
  if (hidden) hidden->setActive(false);
}

// Also when the panel closes itself at once (the mission while the briefing is up).
void PanelToggle::onDisable() {
  if (hidden) hidden->setActive(true);
}
