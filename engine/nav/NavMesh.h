// The navigation mesh: walkable surfaces of the level's static geometry, with the queries that
// agents and game code ask of it (nearest point, paths, straight-line walks along the floor).
// Built with Recast, queried with Detour; neither shows through this header.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

// The agent size the mesh is carved for; a scene sets them in "settings": {"navigation": {...}}.
struct NavSettings {
  float agentRadius = 0.3f;  // metres kept clear of walls
  float agentHeight = 1.8f;  // headroom needed
  float maxClimb = 0.35f;    // highest step walked up
  float maxSlope = 45.0f;    // steepest walkable slope, degrees
};

// A box of floor that agents walk but that paths asked to avoid zones go round (a doorway whose
// doors only some walkers can open). Its footprint turns about y only.
struct NavZone {
  Vec3 center;
  Vec3 size;      // full extents
  float yaw = 0;  // degrees about y
};

// World-space triangles the mesh is built from, and the zones marked on it.
struct NavGeometry {
  std::vector<Vec3> vertices;
  std::vector<int> indices;  // three per triangle
  std::vector<NavZone> zones;

  void addTriangle(Vec3 a, Vec3 b, Vec3 c);
  // A box of full extents `size` centred at `center`, turned by `rotation`.
  void addBox(Vec3 center, Vec3 size, Quat rotation = {});
  bool empty() const { return indices.empty(); }
};

struct NavPath {
  enum class Status { Complete, Partial, Invalid };  // Partial: ends at the nearest reachable point
  Status status = Status::Invalid;
  std::vector<Vec3> corners;  // from the start to the end, both included
  float length() const;
};

struct NavRaycastHit {
  Vec3 position;
  Vec3 normal;     // of the mesh edge that stopped the walk (horizontal)
  float distance;  // from the start, along the floor
};

class NavMesh {
 public:
  enum class Origin { None, Built, Cache, Shipped };

  NavMesh();
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Builds the mesh of `geometry`. With a cache folder, a mesh built before from the same geometry
  // and settings is loaded from there instead, and a new build is stored there. False when no
  // walkable mesh came out; message() says why (and names a damaged cache file that was ignored).
  // `shippedDir` holds meshes built by the game's tools, read first and never written.
  bool build(const NavGeometry& geometry, const NavSettings& settings, const std::string& cacheDir = {},
             const std::string& shippedDir = {});
  void clear();

  bool ready() const;
  Origin origin() const { return origin_; }
  const std::string& message() const { return message_; }
  const NavSettings& settings() const { return settings_; }

  // Nearest point of the mesh within `maxDistance` of `point`, over every area; none when farther.
  std::optional<Vec3> samplePosition(Vec3 point, float maxDistance) const;
  // Nearest mesh point to `point`, searching outward as far as needed (tens of metres).
  std::optional<Vec3> nearestPoint(Vec3 point) const;
  // Corners of the shortest path; an unreachable `to` gives a Partial path to the nearest reachable
  // point, a `from` off the mesh an Invalid one. With `avoidZones` the path keeps out of the zones.
  NavPath calculatePath(Vec3 from, Vec3 to, bool avoidZones = false) const;
  // Walks a straight line along the floor from `from` toward `to`; the first mesh edge that stops
  // it, or none when the whole line is walkable.
  std::optional<NavRaycastHit> raycast(Vec3 from, Vec3 to) const;

  // The Detour side, for the crowd of the navigation system (NavMeshDetail.h).
  struct Impl;
  Impl& impl() const { return *impl_; }

  // Cache file name of a geometry and settings (a hash of both).
  static std::string cacheKey(const NavGeometry& geometry, const NavSettings& settings);

 private:
  std::unique_ptr<Impl> impl_;
  Origin origin_ = Origin::None;
  NavSettings settings_;
  std::string message_;
};

}  // namespace engine
