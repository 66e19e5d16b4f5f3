/*
 * Plays a captive's cry on a timer that start() launches; the routine lives only while isEnable
 * holds.
 */
#include "game/audio/HelpMe.h"

#include "engine/audio/AudioSource.h"

void HelpMe::describe(engine::TypeBuilder<HelpMe>& t) {
  t.field("helpMe", &HelpMe::helpMe).required().field("isEnable", &HelpMe::isEnable);
}

void HelpMe::start() {
  isEnable = true;
  startRoutine(callForHelp(), "callForHelp");
}

engine::Routine HelpMe::callForHelp() {
  while (isEnable) {
    co_await engine::wait(kInterval);
    // isEnable is tested again because it may be cleared during the 25 s wait, and no last cry
    // should follow.
    if (isEnable && helpMe) helpMe->play();
  }
}
