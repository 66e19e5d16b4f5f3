/*
 * Sets a level button's lock, next-level mark and clickability on each enabling, from the saved
 * unlock index and MainMenu's word on whether the level exists.
 */
#include "game/ui/menu/LevelScreen.h"

#include "engine/ui/Widgets.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"
#include "game/ui/menu/MainMenu.h"

void LevelScreen::describe(engine::TypeBuilder<LevelScreen>& t) {
  t.field("index", &LevelScreen::index)
      .field("LockedObj", &LevelScreen::LockedObj)
      .required()
      .field("unLockObj", &LevelScreen::unLockObj)
      .required();
}

void LevelScreen::onEnable() {
  int unlocked = PreferenceManager::getLevelLockingIndex();
  const MainMenu* menu = engine().findObjectOfType<MainMenu>();
  // With no MainMenu found, the level counts as built.
  bool built = !menu || menu->levelExists(Constant::CurrEP, index);
  bool locked = index > unlocked || !built;
  if (LockedObj) LockedObj->setActive(locked);
  // With an unlock index of 4, built button 4 shows this object, button 3 shows neither and button
  // 5 shows the lock.
  if (unLockObj) unLockObj->setActive(!locked && index == unlocked);
  if (auto* button = gameObject().getComponent<engine::Button>()) button->interactable = built;
}
