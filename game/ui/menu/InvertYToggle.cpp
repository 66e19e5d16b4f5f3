/*
 * Flips the stored invert-Y flag and shows it as a check mark; Toggle calls onEnable so the mark
 * is read back from the preference.
 */
#include "game/ui/menu/InvertYToggle.h"

#include "game/core/PreferenceManager.h"

void InvertYToggle::describe(engine::TypeBuilder<InvertYToggle>& t) {
  t.field("checkMark", &InvertYToggle::checkMark).required().op("Toggle", &InvertYToggle::Toggle);
}

void InvertYToggle::Toggle() {
  PreferenceManager::setInvertY(!PreferenceManager::getInvertY());
  onEnable();
}

void InvertYToggle::onEnable() {
  if (checkMark) checkMark->setActive(PreferenceManager::getInvertY());
}
