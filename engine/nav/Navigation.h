// Navigation: the scene's nav mesh (built from its static solid colliders, cached on disk), the
// crowd of nav agents that walk it, and the queries game code asks of it.
//
// The mesh of a scene is built on first use after the scene loads (or by buildNavMesh()), with the
// agent size of the scene's "settings": {"navigation": {"agentRadius", "agentHeight", "maxClimb",
// "maxSlope"}}. A mesh built from the same geometry and settings before is loaded from the cache
// folder instead ($XDG_CACHE_HOME/prankhouse/nav, else ~/.cache/prankhouse/nav), or from the meshes
// the game ships under <assetDir>/nav/ (tools/house/make_navmesh.py), which come first. Static geometry
// that appears after that first use (a level copied in later) needs buildNavMesh(); so does a
// query made from awake during the load, before the colliders are switched on.
//
// Agents move after update, before lateUpdate: each writes its object's position, and turns it
// toward where it walks. Game code that writes an agent's position warps the agent there.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"

namespace engine {

class NavigationSystem : public EngineSystem {
 public:
  explicit NavigationSystem(Engine& engine);
  ~NavigationSystem() override;

  // ---- The mesh -------------------------------------------------------------------------------
  // The scene's mesh, built (or loaded from the cache) now if it has not been since the scene loaded.
  NavMesh& navMesh();
  // Builds the mesh again from the scene as it is now; false (and a log line) when none came out.
  bool buildNavMesh();
  // Agent size for the mesh: the scene's settings, defaults where it sets none.
  NavSettings sceneSettings() const;
  // Where the scene's geometry comes from (the static solid colliders unless replaced).
  void setGeometrySource(std::function<NavGeometry(Engine&)> source);
  // Folder of cached meshes; "" switches caching off.
  void setCacheDirectory(std::string dir);
  const std::string& cacheDirectory() const { return cacheDir_; }
  static std::string defaultCacheDirectory();

  // ---- Queries (on the scene's mesh) ----------------------------------------------------------
  std::optional<Vec3> samplePosition(Vec3 point, float maxDistance) { return navMesh().samplePosition(point, maxDistance); }
  NavPath calculatePath(Vec3 from, Vec3 to, bool avoidZones = false) {
    return navMesh().calculatePath(from, to, avoidZones);
  }
  std::optional<NavRaycastHit> raycast(Vec3 from, Vec3 to) { return navMesh().raycast(from, to); }

  void afterUpdate() override;
  void sceneUnloaded() override;

 private:
  friend class NavMeshAgent;
  struct Crowd;
  void add(NavMeshAgent& agent);
  void remove(NavMeshAgent& agent);
  bool place(NavMeshAgent& agent);  // into the crowd at its object's position
  bool requestTarget(NavMeshAgent& agent);
  void followTeleport(NavMeshAgent& agent);
  void unplace(NavMeshAgent& agent);
  void resetCrowd();
  std::string sceneFile() const;  // for messages
  float measureRemaining(const NavMeshAgent& agent) const;
  bool pending(const NavMeshAgent& agent) const;
  void steer(NavMeshAgent& agent);
  void writeBack(NavMeshAgent& agent, float dt);

  Engine& engine_;
  NavMesh mesh_;
  bool meshAttempted_ = false;
  std::string cacheDir_;
  std::function<NavGeometry(Engine&)> geometrySource_;
  std::unique_ptr<Crowd> crowd_;
  std::vector<NavMeshAgent*> agents_;  // enabled agents, in the order they were enabled
};

// The engine's navigation system, or null when installNavigation was not called.
NavigationSystem* navigation(Engine& engine);

void registerNavTypes(TypeRegistry& registry);
void installNavigation(Engine& engine);

}  // namespace engine
