// Level geometry as plain triangles, for building the nav mesh.
#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Engine;

struct Triangle {
  Vec3 a, b, c;
};

// World-space triangles of every enabled, solid (non-trigger), non-kinematic collider on an active
// object marked static and without a rigid body. Boxes, spheres and capsules are tessellated
// coarsely; mesh colliders give their own triangles.
std::vector<Triangle> collectStaticSolidTriangles(Engine& engine);

}  // namespace engine
