// Per-room cameras of the adults: the room volumes switch to the camera of the room an adult is in.
#pragma once

#include <vector>

#include "engine/core/Component.h"

class EnemyCam : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> CamArray;  // one camera object per room

  void enaableEnemyCam(int id);   // only camera `id` stays active
  void disableEnemyCam(int id);   // camera `id` off; an index outside the array does nothing

  static void describe(engine::TypeBuilder<EnemyCam>& t);
};
