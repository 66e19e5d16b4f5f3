// A box of floor marked on the nav mesh as a zone (a doorway whose doors only some walkers can
// open): agents walk through it, and paths asked to avoid zones go round it. Read when the mesh is
// built, from the active objects' zones; the box is local to its object (centre and full size, as
// a box collider's), its footprint turning with the object about y.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

struct NavZone;

class NavMeshZone : public Component {
 public:
  Vec3 center{};
  Vec3 size{1, 1, 1};

  NavZone zone() const;  // in world space

  static void describe(TypeBuilder<NavMeshZone>& t) {
    t.field("center", &NavMeshZone::center).field("size", &NavMeshZone::size);
  }
};

}  // namespace engine
