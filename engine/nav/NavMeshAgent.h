// A character that walks the nav mesh: give it a destination and it plans a path, steers around
// other agents and writes its object's position (and heading) every frame.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class NavigationSystem;

class NavMeshAgent : public Component {
 public:
  // Scene data and game code set these; they take effect in the next frame.
  float speed = 3.5f;            // top speed, m/s
  float angularSpeed = 120;      // degrees per second when turning to face the way it walks
  float acceleration = 8;        // m/s²
  float stoppingDistance = 0;    // stops once the path left is this short
  float radius = 0.3f;           // kept clear of other agents
  float height = 1.8f;
  bool autoBraking = true;       // slow down so as to stop at the stopping distance
  bool updateRotation = true;    // face the direction of movement
  bool isStopped = false;        // brake and stand, keeping the path

  // Plans a path to `target`, or to the nearest reachable mesh point when `target` is off the mesh
  // or cut off. False when the agent is disabled or no mesh is near the target or the agent.
  bool setDestination(Vec3 target);
  Vec3 destination() const { return destination_; }  // as asked for, even when off the mesh
  // Length of the path still to walk (not the straight line); infinite while the path is being
  // planned, 0 without a path.
  float remainingDistance() const;
  bool pathPending() const;
  bool hasPath() const;
  Vec3 velocity() const { return velocity_; }
  // Moves the agent at once to the mesh point nearest `position`; a destination set before is
  // planned again from there. False when no mesh is near (the object is moved all the same and
  // joins the mesh once it is put near it).
  bool warp(Vec3 position);
  // Drops the destination; the agent brakes and stands.
  void resetPath();
  bool isOnNavMesh() const { return crowdIndex_ >= 0; }

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  static void describe(TypeBuilder<NavMeshAgent>& t);

 private:
  friend class NavigationSystem;
  NavigationSystem* system_ = nullptr;  // while enabled
  int crowdIndex_ = -1;                 // slot in the scene's crowd, -1 until placed on the mesh
  bool hasDestination_ = false;
  bool arrived_ = false;
  bool reportedOffMesh_ = false;
  Vec3 destination_;
  Vec3 velocity_;
  mutable float remaining_ = 0;
  mutable std::int64_t remainingFrame_ = -1;  // frame remaining_ was measured in
  std::uint64_t writtenVersion_ = 0;              // transform version after the agent last moved it
  Vec3 writtenPosition_;
};

}  // namespace engine
