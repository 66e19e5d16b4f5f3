#include "game/ui/hud/ButtonShortcut.h"

#include "engine/input/Input.h"
#include "engine/ui/Widgets.h"

void ButtonShortcut::describe(engine::TypeBuilder<ButtonShortcut>& t) {
  t.field("action", &ButtonShortcut::action).required().field("worksWhileStopped", &ButtonShortcut::worksWhileStopped);
}

void ButtonShortcut::start() {
  auto* input = engine().service<engine::Input>();
  if (input && !input->hasAction(action))
    engine().log().write(gameObject().path() + ": ButtonShortcut names no input action \"" + action + "\"");
  if (!getComponent<engine::Button>()) engine().log().write(gameObject().path() + ": ButtonShortcut has no Button to press");
}

void ButtonShortcut::update() {
  auto* input = engine().service<engine::Input>();
  if (!input || !input->getActionDown(action)) return;
  if (!worksWhileStopped && time().deltaTime == 0) return;
  if (auto* button = getComponent<engine::Button>()) button->click();
}
