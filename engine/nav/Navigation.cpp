/*
 * Walks agents over the scene's nav mesh by means of one shared Detour crowd. The mesh is built on
 * first need from the geometry source and the scene's settings; the crowd is made when an agent is
 * first placed on it. Once per frame afterUpdate picks up objects moved by game code, places
 * waiting agents, passes their fields to the crowd, advances it and copies positions back to the
 * transforms. An agent keeps its own destination, so its path can be requested again whenever its
 * crowd slot is lost. The crowd points into the mesh, so it is dropped before the mesh is rebuilt
 * or cleared.
 */
#include "engine/nav/Navigation.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/nav/NavMeshDetail.h"
#include "engine/nav/NavMeshZone.h"
#include "engine/physics/Physics.h"
#include "engine/physics/StaticGeometry.h"
#include "engine/scene/JsonText.h"

namespace engine {

namespace {

constexpr float kArrivalSlack = 0.02f;  // "at the destination" for a stopping distance of 0
// Metres: a 0.5 mm difference counts as rounding, while 5 mm makes followTeleport place the agent
// anew.
constexpr float kTeleportSlack = 1e-3f; // a written position this close to the agent's own is not a warp
constexpr float kFinalApproach = 1.0f; // metres before the stop where agents stop avoiding others
// Half extents of the search box, so an agent joins the mesh from up to 1 m away along x or z and
// 2 m above or below.
const Vec3 kPlacementReach{1.0f, 2.0f, 1.0f};

// Detour reads three floats from this pointer, so Vec3 has to keep x, y and z next to each other,
// and the vector must outlive the call.
const float* data(const Vec3& v) { return &v.x; }
Vec3 toVec3(const float* p) { return {p[0], p[1], p[2]}; }

NavGeometry staticColliderGeometry(Engine& engine) {
  NavGeometry g;
  for (const Triangle& t : collectStaticSolidTriangles(engine)) g.addTriangle(t.a, t.b, t.c);
  // A zone switched off at build time is left out; switching it on later has no effect on the mesh
  // until the next build.
  for (const NavMeshZone* z : engine.findObjectsOfType<NavMeshZone>())
    if (z->enabled()) g.zones.push_back(z->zone());
  return g;
}

// Path still to walk by the agent's next corners; `reachesEnd` when the last of them is the end.
float cornerDistance(const dtCrowdAgent& ag, bool& reachesEnd) {
  // With no corner left to walk to, the straight line to the corridor's target stands in for the
  // path.
  if (ag.ncorners == 0) {
    reachesEnd = true;
    return dtVdist(ag.npos, ag.corridor.getTarget());
  }
  // The crowd holds only the next few corners. Without the end flag on the last one, the sum is
  // just the near part of the path: corners 2 m away and 3 m beyond that give 5, with more to
  // come.
  reachesEnd = (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
  float total = dtVdist(ag.npos, &ag.cornerVerts[0]);
  for (int i = 1; i < ag.ncorners; ++i) total += dtVdist(&ag.cornerVerts[3 * (i - 1)], &ag.cornerVerts[3 * i]);
  return total;
}

// A new request stays in these states until crowd updates have worked it out, so a path is not
// ready right after setDestination.
bool planning(const dtCrowdAgent& ag) {
  return ag.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
         ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

// ---- The crowd ------------------------------------------------------------------------------

struct NavigationSystem::Crowd {
  dtCrowd* crowd = nullptr;
  int capacity = 0;
  float maxRadius = 0;

  // On failure `crowd` stays null, which place() checks before it uses the object.
  Crowd(int capacity_, float maxRadius_, dtNavMesh* mesh) : capacity(capacity_), maxRadius(maxRadius_) {
    crowd = dtAllocCrowd();
    if (!crowd || !crowd->init(capacity, maxRadius, mesh)) {
      dtFreeCrowd(crowd);
      crowd = nullptr;
      return;
    }
    // One avoidance setting for every agent: good enough steering at a cost that scales to 100 agents.
    dtObstacleAvoidanceParams avoid = *crowd->getObstacleAvoidanceParams(0);
    // Directions, rings and refinement passes of the velocity sampling; raising them steers more
    // finely but costs time for every agent.
    avoid.adaptiveDivs = 5;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 2;
    crowd->setObstacleAvoidanceParams(0, &avoid);
  }
  ~Crowd() { dtFreeCrowd(crowd); }
  Crowd(const Crowd&) = delete;
  Crowd& operator=(const Crowd&) = delete;
};

// ---- NavigationSystem -------------------------------------------------------------------------

NavigationSystem::NavigationSystem(Engine& engine)
    : engine_(engine), cacheDir_(defaultCacheDirectory()), geometrySource_(staticColliderGeometry) {}

// Agents may outlive the system. Clearing their pointer makes their later calls, onDisable
// included, skip it.
NavigationSystem::~NavigationSystem() {
  for (NavMeshAgent* a : agents_) {
    a->system_ = nullptr;
    a->crowdIndex_ = -1;
  }
}

// A variable that is set but empty counts as unset, and XDG_CACHE_HOME wins over HOME.
std::string NavigationSystem::defaultCacheDirectory() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::string(xdg) + "/prankhouse/nav";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/prankhouse/nav";
  return {};
}

void NavigationSystem::setGeometrySource(std::function<NavGeometry(Engine&)> source) {
  geometrySource_ = std::move(source);
}

void NavigationSystem::setCacheDirectory(std::string dir) { cacheDir_ = std::move(dir); }

// Starts from the defaults and replaces only the keys that pass their check, so one bad value is
// logged and the rest still apply.
NavSettings NavigationSystem::sceneSettings() const {
  NavSettings s;
  const std::string text = engine_.sceneSetting("navigation");
  if (text.empty()) return s;
  const std::string where = sceneFile() + ": /settings/navigation";
  // With exceptions turned off, malformed text yields a discarded value, which is not an object
  // and so ends in the message below.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) {
    engine_.log().write(where + ": expected an object of agentRadius, agentHeight, maxClimb, maxSlope; "
                        "building the nav mesh with the default agent size");
    return s;
  }
  struct Key {
    const char* name;
    float NavSettings::*member;
    float low, high;  // allowed, open at the low end
  };
  // The low bound itself is refused, so a radius of 0 fails. maxClimb starts just below zero so
  // that 0, no steps at all, is accepted; the message clamps that bound back to 0.
  static const Key keys[] = {{"agentRadius", &NavSettings::agentRadius, 0, 10},
                             {"agentHeight", &NavSettings::agentHeight, 0, 20},
                             {"maxClimb", &NavSettings::maxClimb, -1e-6f, 10},
                             {"maxSlope", &NavSettings::maxSlope, 0, 90}};
  for (const auto& [name, value] : j.items()) {
    const Key* key = std::find_if(std::begin(keys), std::end(keys), [&](const Key& k) { return name == k.name; });
    if (key == std::end(keys)) {
      engine_.log().write(where + "/" + name + ": unknown setting (known: agentRadius, agentHeight, maxClimb, maxSlope)");
    } else if (!value.is_number() || value.get<double>() <= key->low || value.get<double>() > key->high) {
      engine_.log().write(where + "/" + name + ": expected a number above " + std::to_string(std::max(key->low, 0.0f)) +
                          " and up to " + std::to_string(key->high) + ", found " + shortPrefix(value.dump()) + "; using " +
                          std::to_string(s.*(key->member)));
    } else {
      s.*(key->member) = value.get<float>();
    }
  }
  return s;
}

std::string NavigationSystem::sceneFile() const { return "scenes/" + engine_.sceneName() + ".json"; }

// Builds at most once by itself: after a failed attempt it returns the unready mesh, so callers
// must check ready().
NavMesh& NavigationSystem::navMesh() {
  if (!meshAttempted_) buildNavMesh();
  return mesh_;
}

bool NavigationSystem::buildNavMesh() {
  // Set before the outcome is known. Otherwise a scene without a walkable mesh would be rebuilt,
  // and logged, each time an agent tries to be placed.
  meshAttempted_ = true;
  // The crowd was initialised with a pointer to the old mesh, so it has to go first. Agents rejoin
  // in the next afterUpdate.
  resetCrowd();
  bool ok = mesh_.build(geometrySource_(engine_), sceneSettings(), cacheDir_, engine_.assetDir() + "/nav");
  if (!mesh_.message().empty()) engine_.log().write(sceneFile() + ": " + mesh_.message());
  return ok;
}

void NavigationSystem::sceneUnloaded() {
  resetCrowd();
  mesh_.clear();
  meshAttempted_ = false;
}

// Slot numbers mean nothing without their crowd, so they are cleared along with it. Destinations
// stay, and place() requests them again.
void NavigationSystem::resetCrowd() {
  crowd_.reset();
  for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1;
}

// ---- Agents in the crowd ----------------------------------------------------------------------

void NavigationSystem::add(NavMeshAgent& agent) {
  // Adding an agent twice must not list it twice, or it would be steered and written back twice a
  // frame.
  if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
  agent.system_ = this;
}

void NavigationSystem::remove(NavMeshAgent& agent) {
  unplace(agent);
  std::erase(agents_, &agent);
  agent.system_ = nullptr;
}

// Gives up the slot but keeps the destination, so a later place() resumes the journey. Velocity is
// zeroed because writeBack no longer refreshes it.
void NavigationSystem::unplace(NavMeshAgent& agent) {
  if (agent.crowdIndex_ >= 0 && crowd_) crowd_->crowd->removeAgent(agent.crowdIndex_);
  agent.crowdIndex_ = -1;
  agent.velocity_ = Vec3::zero();
}

// Puts the agent on the mesh point nearest its object and requests its destination if it has one.
// It returns at once when already placed, so afterUpdate can call it every frame, which is also
// how agents off the mesh get retried.
bool NavigationSystem::place(NavMeshAgent& agent) {
  if (agent.crowdIndex_ >= 0) return true;
  if (!navMesh().ready()) return false;
  Transform& t = agent.transform();
  Vec3 onMesh;
  if (!mesh_.impl().nearest(t.position(), kPlacementReach, onMesh)) {
    // Logged once per stay off the mesh; the flag clears when a mesh point is found, so a later
    // stray is reported again.
    if (!agent.reportedOffMesh_) {
      Vec3 p = t.position();
      engine_.log().write(sceneFile() + ": NavMeshAgent on '" + agent.gameObject().path() + "' stands at (" +
                          std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) +
                          "), not on or near the nav mesh; it waits there");
    }
    agent.reportedOffMesh_ = true;
    return false;
  }
  agent.reportedOffMesh_ = false;

  // The crowd has a fixed size and agent radius: make it anew (with everyone) when outgrown.
  float maxRadius = 0;
  for (NavMeshAgent* a : agents_) maxRadius = std::max(maxRadius, a->radius);
  // Capacity starts at 32 and doubles, so the 33rd agent brings 64 slots and the 65th brings 128.
  // The radius is at least 0.5 m, which spares a remake when a default 0.3 m agent is joined by a
  // slightly wider one.
  if (!crowd_ || crowd_->capacity < static_cast<int>(agents_.size()) || crowd_->maxRadius < maxRadius) {
    int capacity = crowd_ ? crowd_->capacity : 32;
    while (capacity < static_cast<int>(agents_.size())) capacity *= 2;
    // Clearing every index here is what lets the loop below place the others again, since place()
    // returns early for an agent that has a slot.
    resetCrowd();
    crowd_ = std::make_unique<Crowd>(capacity, std::max(maxRadius, 0.5f), mesh_.impl().mesh);
    if (!crowd_->crowd) {
      crowd_.reset();
      engine_.log().write("Nav agents cannot move: the crowd of " + std::to_string(capacity) + " could not be made");
      return false;
    }
    for (NavMeshAgent* a : agents_)
      if (a != &agent) place(*a);  // the crowd now fits everyone: no further remake
  }
  // Zeroed, so fields not set here, such as the avoidance type, are 0. That type selects the
  // avoidance setting changed in the Crowd constructor.
  dtCrowdAgentParams params{};
  params.radius = agent.radius;
  params.height = agent.height;
  params.maxAcceleration = agent.acceleration;
  params.maxSpeed = agent.speed;
  params.collisionQueryRange = agent.radius * 12.0f;
  params.pathOptimizationRange = agent.radius * 30.0f;
  // Avoidance steers round the others and the crowd pushes overlapping agents apart; no separation
  // force, which keeps a standing group from ever settling on its destinations.
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                       DT_CROWD_OBSTACLE_AVOIDANCE;
  agent.crowdIndex_ = crowd_->crowd->addAgent(data(onMesh), &params);
  if (agent.crowdIndex_ < 0) return false;
  if (Vec3::distance(onMesh, t.position()) > kTeleportSlack) t.setPosition(onMesh);
  agent.writtenPosition_ = onMesh;
  // Read after the snap to the mesh; an earlier version would make followTeleport look at the
  // agent's own move as if game code had made it.
  agent.writtenVersion_ = t.version();
  if (agent.hasDestination_) requestTarget(agent);
  return true;
}

// Needs a placed agent. The crowd gets the mesh point nearest the destination, while destination_
// keeps what was asked for. Clearing arrived_ and the frame mark makes steering and distance
// measuring start afresh.
bool NavigationSystem::requestTarget(NavMeshAgent& agent) {
  Vec3 target;
  dtPolyRef ref = mesh_.impl().nearestAnywhere(agent.destination_, target);
  agent.arrived_ = false;
  agent.remainingFrame_ = -1;
  return ref && crowd_->crowd->requestMoveTarget(agent.crowdIndex_, ref, data(target));
}

// Game code moved the object: the agent goes where it was put.
void NavigationSystem::followTeleport(NavMeshAgent& agent) {
  if (agent.crowdIndex_ < 0) return;
  Transform& t = agent.transform();
  if (t.version() == agent.writtenVersion_) return;
  if (Vec3::distance(t.position(), agent.writtenPosition_) <= kTeleportSlack) {
    agent.writtenVersion_ = t.version();  // turned, not moved
    return;
  }
  // The crowd's path corridor starts at the old spot, so the agent leaves and rejoins at the new
  // one, where a kept destination is planned again.
  unplace(agent);
  place(agent);
}

bool NavigationSystem::pending(const NavMeshAgent& agent) const {
  if (!agent.hasDestination_ || agent.arrived_) return false;
  // A destination can be held while off the mesh, for example after a warp to a far spot; it
  // counts as pending until the agent is placed.
  if (agent.crowdIndex_ < 0 || !crowd_) return true;
  return planning(*crowd_->crowd->getAgent(agent.crowdIndex_));
}

float NavigationSystem::measureRemaining(const NavMeshAgent& agent) const {
  const dtCrowdAgent& ag = *crowd_->crowd->getAgent(agent.crowdIndex_);
  bool reachesEnd = false;
  float near = cornerDistance(ag, reachesEnd);
  // Otherwise the whole corridor is turned into corners below. That costs more, which is why
  // remainingDistance keeps the result for the frame.
  if (reachesEnd) return near;  // the crowd's corners already run to the end
  constexpr int kMaxCorners = 256;
  float corners[kMaxCorners * 3];
  int count = 0;
  const dtPathCorridor& path = ag.corridor;
  crowd_->crowd->getNavMeshQuery()->findStraightPath(ag.npos, path.getTarget(), path.getPath(), path.getPathCount(),
                                                     corners, nullptr, nullptr, &count, kMaxCorners);
  float total = 0;
  const float* from = ag.npos;
  for (int i = 0; i < count; ++i) {
    total += dtVdist(from, &corners[3 * i]);
    from = &corners[3 * i];
  }
  return total;
}

void NavigationSystem::steer(NavMeshAgent& agent) {
  dtCrowdAgent* ag = crowd_->crowd->getEditableAgent(agent.crowdIndex_);
  dtCrowdAgentParams params = ag->params;
  params.radius = agent.radius;
  params.height = agent.height;
  params.maxAcceleration = std::max(agent.acceleration, 0.0f);
  params.maxSpeed = agent.isStopped ? 0.0f : std::max(agent.speed, 0.0f);
  // Set again each frame because the final approach below may have cleared it in the frame before.
  params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
  if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && !agent.arrived_) {
    bool reachesEnd = false;
    float left = cornerDistance(*ag, reachesEnd) - agent.stoppingDistance;
    // The top speed from which the agent can still stop in the distance left, v = sqrt(2·a·d).
    // With acceleration 8 and 0.25 m left that is 2 m/s, plus 0.1, which keeps it creeping forward
    // instead of slowing endlessly short of the stop.
    if (reachesEnd && agent.autoBraking)
      params.maxSpeed = std::min(params.maxSpeed, std::sqrt(2.0f * params.maxAcceleration * std::max(left, 0.0f)) + 0.1f);
    // On the last metre avoidance would rather stand than slip past agents already there.
    if (reachesEnd && left < kFinalApproach) params.updateFlags &= ~DT_CROWD_OBSTACLE_AVOIDANCE;
  }
  crowd_->crowd->updateAgentParameters(agent.crowdIndex_, &params);
}

void NavigationSystem::writeBack(NavMeshAgent& agent, float dt) {
  dtCrowd& crowd = *crowd_->crowd;
  const dtCrowdAgent& ag = *crowd.getAgent(agent.crowdIndex_);
  if (agent.hasDestination_ && !agent.arrived_ && ag.targetState == DT_CROWDAGENT_TARGET_VALID) {
    bool reachesEnd = false;
    float left = cornerDistance(ag, reachesEnd);
    if (reachesEnd && left <= std::max(agent.stoppingDistance, kArrivalSlack)) {
      agent.arrived_ = true;
      agent.remaining_ = left;
      // With the target gone the crowd brakes the agent. remaining_ was stored just before, as
      // remainingDistance returns it unchanged from now on.
      crowd.resetMoveTarget(agent.crowdIndex_);
    }
  }
  agent.velocity_ = toVec3(ag.vel);
  agent.remainingFrame_ = -1;  // measured again after the move
  Transform& t = agent.transform();
  Vec3 position = toVec3(ag.npos);
  Quat rotation = t.rotation();
  Vec3 heading{agent.velocity_.x, 0, agent.velocity_.z};
  // Below about 0.01 m/s the heading is mostly noise, so the agent keeps its facing. At 120
  // degrees per second and a 1/60 s frame it turns at most 2 degrees.
  if (agent.updateRotation && heading.sqrLength() > 1e-4f)
    rotation = Quat::rotateTowards(rotation, Quat::lookRotation(heading), agent.angularSpeed * dt);
  // A standing agent leaves its transform untouched, so the version does not change for nothing.
  if (!(position == agent.writtenPosition_) || !(rotation == t.rotation())) t.setPositionAndRotation(position, rotation);
  agent.writtenPosition_ = position;
  agent.writtenVersion_ = t.version();
}

// Teleports are handled before steering so the crowd starts from where objects really are. All
// agents are steered before the single crowd update and written back after it, so they react to
// each other's state of the same moment.
void NavigationSystem::afterUpdate() {
  if (agents_.empty()) return;
  for (NavMeshAgent* a : agents_) {
    followTeleport(*a);
    place(*a);
  }
  if (!crowd_) return;
  const float dt = engine_.time().deltaTime;
  // With time stopped agents are still placed and follow teleports, but nobody moves.
  if (dt <= 0) return;
  for (NavMeshAgent* a : agents_)
    if (a->crowdIndex_ >= 0) steer(*a);
  crowd_->crowd->update(dt, nullptr);
  for (NavMeshAgent* a : agents_)
    if (a->crowdIndex_ >= 0) writeBack(*a, dt);
}

// ---- NavMeshAgent -----------------------------------------------------------------------------

void NavMeshAgent::describe(TypeBuilder<NavMeshAgent>& t) {
  t.field("speed", &NavMeshAgent::speed)
      .field("angularSpeed", &NavMeshAgent::angularSpeed)
      .field("acceleration", &NavMeshAgent::acceleration)
      .field("stoppingDistance", &NavMeshAgent::stoppingDistance)
      .field("radius", &NavMeshAgent::radius)
      .field("height", &NavMeshAgent::height)
      .field("autoBraking", &NavMeshAgent::autoBraking)
      .field("updateRotation", &NavMeshAgent::updateRotation)
      .field("isStopped", &NavMeshAgent::isStopped)
      .op("resetPath", &NavMeshAgent::resetPath);
}

// The mark lasts from here to onDestroy; disabling the agent does not lift it.
void NavMeshAgent::awake() { markMover(gameObject(), true); }

void NavMeshAgent::onEnable() {
  if (NavigationSystem* nav = navigation(engine())) nav->add(*this);
  else engine().log().write("NavMeshAgent on '" + gameObject().path() + "' cannot move: navigation is not installed");
}

// remove() clears system_, so later calls such as setDestination and warp return false until the
// agent is enabled again.
void NavMeshAgent::onDisable() {
  if (system_) system_->remove(*this);
  hasDestination_ = false;  // a switched-off agent forgets its path
  arrived_ = false;
}

void NavMeshAgent::onDestroy() {
  if (PhysicsWorld* world = engine().system<PhysicsWorld>()) world->markMover(gameObject(), false);
}

bool NavMeshAgent::setDestination(Vec3 target) {
  if (!system_) return false;
  // Done first, so that the new path starts from where game code has just put the object.
  system_->followTeleport(*this);
  destination_ = target;
  hasDestination_ = true;
  if (crowdIndex_ >= 0) {
    if (system_->requestTarget(*this)) return true;
  } else if (system_->place(*this)) {
    // place() requests the destination itself but does not report whether that worked, so the
    // crowd's target state tells.
    if (system_->crowd_->crowd->getAgent(crowdIndex_)->targetState != DT_CROWDAGENT_TARGET_NONE) return true;
  }
  hasDestination_ = false;
  return false;
}

bool NavMeshAgent::warp(Vec3 position) {
  if (!system_) return false;
  // Slot released first and position set second, because place() looks for the mesh around the
  // transform's current position.
  system_->unplace(*this);
  transform().setPosition(position);
  return system_->place(*this);
}

void NavMeshAgent::resetPath() {
  hasDestination_ = false;
  arrived_ = false;
  if (system_ && crowdIndex_ >= 0 && system_->crowd_) system_->crowd_->crowd->resetMoveTarget(crowdIndex_);
}

bool NavMeshAgent::pathPending() const { return system_ && system_->pending(*this); }

bool NavMeshAgent::hasPath() const {
  if (!system_ || !hasDestination_ || crowdIndex_ < 0) return false;
  // On arrival the crowd's target is reset and no longer valid, yet the agent still counts as
  // having its path.
  if (arrived_) return true;
  return system_->crowd_->crowd->getAgent(crowdIndex_)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

float NavMeshAgent::remainingDistance() const {
  if (!system_ || !hasDestination_) return 0;
  if (arrived_) return remaining_;
  if (!hasPath()) return std::numeric_limits<float>::infinity();
  std::int64_t frame = engine().time().frameCount;
  // Measured at most once a frame however often it is asked; writeBack and requestTarget set the
  // mark to -1 to force a new measurement.
  if (remainingFrame_ != frame) {
    remaining_ = system_->measureRemaining(*this);
    remainingFrame_ = frame;
  }
  return remaining_;
}

// ---- Installation -----------------------------------------------------------------------------

NavigationSystem* navigation(Engine& engine) { return engine.system<NavigationSystem>(); }

NavZone NavMeshZone::zone() const {
  const Transform& t = transform();
  const Vec3 scale = t.lossyScale();
  // The absolute scale keeps extents positive on mirrored objects: a size of 2 under a scale of
  // -1.5 gives 3. Only the turn about y is passed on, so tilt is ignored.
  return {t.transformPoint(center), {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y), size.z * std::fabs(scale.z)},
          t.eulerAngles().y};
}

void registerNavTypes(TypeRegistry& registry) {
  registry.add<NavMeshAgent>("NavMeshAgent");
  registry.add<NavMeshZone>("NavMeshZone");
}

void installNavigation(Engine& engine) {
  // Calling this again is harmless: an installed system is kept, along with its agents and mesh.
  if (!navigation(engine)) engine.addSystem(std::make_unique<NavigationSystem>(engine));
}

}  // namespace engine
