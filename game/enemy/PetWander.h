// A pet that roams its patch of the yard: now and then it trots to the latest random point that
// its RandomPointsOnNavMesh found, and sniffs about there a while (its animator's bool "Moving"
// tells it to trot or stand).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine
class RandomPointsOnNavMesh;

class PetWander : public engine::Component {
 public:
  engine::Ref<RandomPointsOnNavMesh> points;  // where the next trot goes
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<engine::Animator> animator;  // may be absent
  float minPause = 2, maxPause = 4;  // seconds it stands before it trots on

  void onEnable() override;
  void update() override;

  static void describe(engine::TypeBuilder<PetWander>& t);

 private:
  engine::Routine roam();
};
