/*
 * Switches room cameras by index in one array, passing over empty slots.
 */
#include "game/enemy/EnemyCam.h"

#include "engine/core/SceneObject.h"

// An id outside the array, such as -1, matches no index, so all the cameras go off.
void EnemyCam::enaableEnemyCam(int id) {
  for (int i = 0; i < static_cast<int>(CamArray.size()); ++i)
    if (CamArray[i]) CamArray[i]->setActive(i == id);
}

void EnemyCam::disableEnemyCam(int id) {
  if (id < 0 || id >= static_cast<int>(CamArray.size())) return;
  if (CamArray[id]) CamArray[id]->setActive(false);
}

void EnemyCam::describe(engine::TypeBuilder<EnemyCam>& t) {
  t.field("CamArray", &EnemyCam::CamArray)
      .op("enaableEnemyCam", &EnemyCam::enaableEnemyCam)
      .op("disableEnemyCam", &EnemyCam::disableEnemyCam);
}
