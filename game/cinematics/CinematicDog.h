// The dog trotting across the yard: while the player's view is held still the dog walks to one
// point, starts to trot, walks on to the next and leaves.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

class CinematicDog : public engine::Component {
 public:
  engine::Ref<engine::NavMeshAgent> navMesh;
  std::vector<engine::Ref<engine::SceneObject>> targetPoint;
  engine::Ref<engine::Animator> animController;

  void start() override;
  static void describe(engine::TypeBuilder<CinematicDog>& t);

 private:
  engine::Routine run();
  void walkTo(int index);
  void setLookControl(bool on);
};
