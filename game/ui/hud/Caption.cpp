/*
 * Puts a line of words on screen and hides the whole object again after the given number of
 * seconds.
 */
#include "game/ui/hud/Caption.h"

void Caption::describe(engine::TypeBuilder<Caption>& t) {
  t.field("line", &Caption::line).required().op("Hide", &Caption::Hide);
}

void Caption::show(const std::string& words, float seconds) {
  gameObject().setActive(true);
  if (line) line->text = words;
  // The earlier line's pending Hide has to go first, or it would cut the new line short.
  cancelInvoke("Hide");
  invoke("Hide", seconds);
}

void Caption::Hide() { gameObject().setActive(false); }
