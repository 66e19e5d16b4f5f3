// A scene tool that keeps finding random points on the nav mesh around its object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"

namespace engine {
class Random;
}

class RandomPointsOnNavMesh : public engine::Component {
 public:
  float range = 10;
  engine::Vec3 finalPoint;

  void update() override;

  // A point drawn uniformly inside the sphere of radius 1 around the origin.
  static engine::Vec3 insideUnitSphere(engine::Random& random);

  static void describe(engine::TypeBuilder<RandomPointsOnNavMesh>& t);

 private:
  engine::Routine search();
  engine::RoutineHandle search_;
};
