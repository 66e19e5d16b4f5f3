/*
 * Sets the lock flag once, at start, on the DoorManual of each door in one list; empty entries and
 * objects without that component are passed over.
 */
#include "game/core/LevelBoundedArea.h"

#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"
#include "game/interaction/DoorManual.h"

void LevelBoundedArea::describe(engine::TypeBuilder<LevelBoundedArea>& t) {
  t.field("doorsGameObjects", &LevelBoundedArea::doorsGameObjects)
      .field("doorsGameObjects2", &LevelBoundedArea::doorsGameObjects2)
      .field("doorsGameObjects3", &LevelBoundedArea::doorsGameObjects3)
      .field("doorsGameObjects4", &LevelBoundedArea::doorsGameObjects4);
}

void LevelBoundedArea::start() {
  if (Constant::CurrEP != 0 && Constant::CurrEP != 1) return;
  const std::vector<engine::Ref<engine::SceneObject>>* lists[] = {&doorsGameObjects, &doorsGameObjects2,
                                                                   &doorsGameObjects3, &doorsGameObjects4};
  int level = PreferenceManager::getCurrentLevel();
  // Levels count from 1 and the lists from 0, so level 3 reads lists[2]; other values would index
  // outside the four.
  if (level < 1 || level > 4) return;
  for (const auto& door : *lists[level - 1])
    if (door)
      if (auto* logic = door->getComponent<DoorManual>()) logic->isClosedDoor = true;
}
