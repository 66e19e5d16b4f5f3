/*
 * Restyles a level button whenever it is enabled, by comparing its index with the saved unlock
 * index.
 */
#include "game/ui/menu/ButtonLocStateManagement.h"

#include "game/core/PreferenceManager.h"

void ButtonLocStateManagement::describe(engine::TypeBuilder<ButtonLocStateManagement>& t) {
  t.field("index", &ButtonLocStateManagement::index)
      .field("label", &ButtonLocStateManagement::label)
      .required()
      .field("unlockedState", &ButtonLocStateManagement::unlockedState)
      .required()
      .field("lockSprite", &ButtonLocStateManagement::lockSprite)
      .field("UnlockSprite", &ButtonLocStateManagement::UnlockSprite);
}

void ButtonLocStateManagement::onEnable() {
  int unlocked = PreferenceManager::getLevelLockingIndex();
  if (index > unlocked) return;  // the authored look of a locked button
  // With an unlock index of 4, buttons 1 to 3 show the mark and a plain black label, and button 4
  // hides the mark and turns bold.
  if (unlockedState) unlockedState->gameObject().setActive(index < unlocked);
  if (label) {
    label->color = engine::Color{0, 0, 0, 1};
    label->bold = index == unlocked;
  }
}
