/*
 * Polls one input action each frame and turns its press into a click on the Button of the same
 * object, after ruling out the frame the button appeared in and, unless allowed, stopped game
 * time.
 */
#include "game/ui/hud/ButtonShortcut.h"

#include "engine/input/Input.h"
#include "engine/ui/Widgets.h"

void ButtonShortcut::describe(engine::TypeBuilder<ButtonShortcut>& t) {
  t.field("action", &ButtonShortcut::action).field("worksWhileStopped", &ButtonShortcut::worksWhileStopped);
}

void ButtonShortcut::onEnable() { shownInFrame_ = time().frameCount; }

// Reports a wrong set-up once in the log and changes nothing; without the input service or a
// Button, update simply does nothing.
void ButtonShortcut::start() {
  auto* input = engine().service<engine::Input>();
  std::string where = gameObject().path();
  if (input && !input->hasAction(action)) engine().log().write(where.append(": ButtonShortcut names no input action ").append(action));
  else if (!getComponent<engine::Button>()) engine().log().write(where.append(": ButtonShortcut has no Button to press"));
}

void ButtonShortcut::update() {
  auto* input = engine().service<engine::Input>();
  if (!input || !input->getActionDown(action)) return;
  if (time().frameCount == shownInFrame_) return;
  // Stopped game time is recognised by a frame that lasts 0 seconds.
  if (!worksWhileStopped && time().deltaTime == 0) return;
  if (auto* button = getComponent<engine::Button>()) button->click();
}
