// Private to engine/nav: the Detour objects behind a NavMesh.
#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/nav/NavMesh.h"

namespace engine {

struct NavMesh::Impl {
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtQueryFilter filter;  // every area, every polygon
  dtQueryFilter outsideZones;  // every polygon but the zones'

  // Polygon flags: walkable floor, and floor inside a zone.
  static constexpr unsigned short kFloorFlag = 1, kZoneFlag = 2;

  Impl() { outsideZones.setIncludeFlags(kFloorFlag); }

  static constexpr int kMaxQueryNodes = 4096;

  ~Impl() { reset(); }
  void reset();
  // Takes the tile data (allocated with dtAlloc) whatever the outcome.
  bool adopt(unsigned char* data, int size);

  // Nearest polygon to `p` inside the box of half extents `halfExtents`; 0 when none.
  dtPolyRef nearest(const Vec3& p, const Vec3& halfExtents, Vec3& onMesh) const;
  // Nearest polygon searching ever larger boxes around `p`; 0 when the mesh is far away.
  dtPolyRef nearestAnywhere(const Vec3& p, Vec3& onMesh) const;
};

}  // namespace engine
