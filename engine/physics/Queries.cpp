/*
 * Answers ray casts and overlap tests against the solid colliders of the physics world. A ray
 * walks the broadphase, and each candidate is then tested in its own local space, or by Bullet if
 * it is a mesh; an overlap instead hands a temporary probe object to Bullet's contact test. Both
 * paths drop triggers and colliders outside the layer mask. Each public query first calls
 * syncOncePerFrame on the world, before it looks at any collider.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/physics/PhysicsImpl.h"

namespace engine {

namespace {

constexpr float kLongRay = 1e5f;  // "unlimited": further than any level reaches

// Layers outside 0 to 31 have no bit in the mask and shifting by them would be undefined, so they
// pass every mask. Layer 3 passes a mask of 8 and fails a mask of 7.
bool onLayer(const ColliderBody& b, unsigned layerMask) {
  int layer = b.collider->gameObject().layer();
  return layer < 0 || layer > 31 || (layerMask & (1u << layer)) != 0;
}

// ---- Rays ----------------------------------------------------------------------------------
// Boxes, spheres and capsules are intersected exactly here; meshes go through Bullet.

struct ShapeHit {
  float distance;
  Vec3 normal;  // world space
};

// Entry of the ray into a box centred at the origin of its local space.
std::optional<ShapeHit> rayBox(Vec3 o, Vec3 d, Vec3 half, float maxDistance) {
  // The ray is inside the box while it is inside all three slabs, so the latest entry and the
  // earliest exit are kept. From (-5, 0, 0) along +x against half extents of 1, the x slab gives 4
  // and 6: the hit is at 4 with normal -x.
  float enter = 0, leave = maxDistance;
  int axis = -1;
  float sign = 0;
  for (int i = 0; i < 3; ++i) {
    // Parallel to this pair of faces the division below would be useless: the ray is between them
    // for its whole length or never.
    if (std::fabs(d[i]) < 1e-12f) {
      if (std::fabs(o[i]) > half[i]) return std::nullopt;
      continue;
    }
    float t0 = (-half[i] - o[i]) / d[i], t1 = (half[i] - o[i]) / d[i];
    float s = -1;
    // Travelling toward negative, the ray comes in through the positive face, so the normal's sign
    // flips along with the swap.
    if (t0 > t1) std::swap(t0, t1), s = 1;
    if (t0 > enter) enter = t0, axis = i, sign = s;
    leave = std::fmin(leave, t1);
    if (enter > leave) return std::nullopt;
  }
  if (axis < 0) return std::nullopt;  // starts inside
  Vec3 n;
  n[axis] = sign;
  return ShapeHit{enter, n};
}

// Needs a unit d, since the quadratic's leading coefficient is taken as 1. From 5 units away
// straight at a sphere of radius 1: b = -5, q = 24, disc = 1, so t = 4.
std::optional<ShapeHit> raySphere(Vec3 o, Vec3 d, Vec3 c, float r, float maxDistance) {
  Vec3 m = o - c;
  float b = Vec3::dot(m, d), q = m.sqrLength() - r * r;
  // Outside the sphere and heading away from it.
  if (q > 0 && b > 0) return std::nullopt;
  float disc = b * b - q;
  if (disc < 0) return std::nullopt;
  float t = -b - std::sqrt(disc);
  // A start inside the sphere makes t negative and counts as no hit, as with the box.
  if (t < 0 || t > maxDistance) return std::nullopt;
  return ShapeHit{t, (m + d * t) / r};
}

// A capsule along `axis` in its local space: the side of the cylinder, else the nearer cap.
std::optional<ShapeHit> rayCapsule(Vec3 o, Vec3 d, int axis, float r, float halfLength, float maxDistance) {
  int u = (axis + 1) % 3, v = (axis + 2) % 3;
  // Squared length of the direction across the axis. Near zero the ray runs along the capsule and
  // can only enter through a cap.
  float a = d[u] * d[u] + d[v] * d[v];
  if (a > 1e-12f) {
    float b = o[u] * d[u] + o[v] * d[v], c = o[u] * o[u] + o[v] * o[v] - r * r;
    float disc = b * b - a * c;
    // Both caps lie within the endless cylinder, so a ray that misses it misses them too.
    if (disc < 0) return std::nullopt;
    float t = (-b - std::sqrt(disc)) / a;
    if (t >= 0 && t <= maxDistance && std::fabs(o[axis] + d[axis] * t) <= halfLength) {
      Vec3 n = o + d * t;
      n[axis] = 0;
      return ShapeHit{t, n / r};
    }
  }
  // Whole spheres stand in for the caps. Either may be met first, so both are tried and the nearer
  // one wins.
  std::optional<ShapeHit> best;
  for (float end : {-halfLength, halfLength}) {
    Vec3 c;
    c[axis] = end;
    if (auto h = raySphere(o, d, c, r, maxDistance); h && (!best || h->distance < best->distance)) best = h;
  }
  return best;
}

std::optional<ShapeHit> rayCollider(ColliderBody& b, Vec3 origin, Vec3 dir, float maxDistance) {
  if (b.desc.kind == ShapeDesc::Kind::Mesh) {
    // Bullet reports the hit as a fraction of the segment from start to end, hence the
    // multiplication by maxDistance below.
    btVector3 from = toBt(origin), to = toBt(origin + dir * maxDistance);
    btCollisionWorld::ClosestRayResultCallback cb(from, to);
    btTransform a(btQuaternion::getIdentity(), from), z(btQuaternion::getIdentity(), to);
    btCollisionWorld::rayTestSingle(a, z, &b.query, b.query.getCollisionShape(), b.query.getWorldTransform(), cb);
    if (!cb.hasHit()) return std::nullopt;
    return ShapeHit{cb.m_closestHitFraction * maxDistance, fromBt(cb.m_hitNormalWorld).normalized()};
  }
  // The pose only turns and moves, so distances measured in local space hold in the world and only
  // the normal has to be turned back.
  Vec3 o = b.pose.toLocal(origin), d = b.pose.directionToLocal(dir);
  std::optional<ShapeHit> h;
  switch (b.desc.kind) {
    case ShapeDesc::Kind::Box: h = rayBox(o, d, b.scaled.halfExtents, maxDistance); break;
    case ShapeDesc::Kind::Sphere: h = raySphere(o, d, {}, b.scaled.radius, maxDistance); break;
    case ShapeDesc::Kind::Capsule:
      h = rayCapsule(o, d, static_cast<int>(b.desc.axis), b.scaled.radius, b.scaled.halfLength, maxDistance);
      break;
    case ShapeDesc::Kind::Mesh: break;
  }
  if (h) h->normal = b.pose.directionToWorld(h->normal);
  return h;
}

// Walks the solids' broadphase along the ray. For the closest hit the ray shortens with each hit,
// so that what lies behind is never looked at.
struct RayWalk : btBroadphaseRayCallback {
  Vec3 origin, dir;
  unsigned mask;
  bool all;
  std::vector<RaycastHit> hits;
  RayWalk(Vec3 o, Vec3 d, float maxDistance, unsigned m, bool everyHit) : origin(o), dir(d), mask(m), all(everyHit) {
    btVector3 bd = toBt(d);
    // The broadphase reads these inherited fields for its box tests, so they must be set before
    // rayTest. A zero component gets a huge inverse instead of a division by zero.
    m_rayDirectionInverse.setValue(bd.x() == 0 ? BT_LARGE_FLOAT : 1 / bd.x(), bd.y() == 0 ? BT_LARGE_FLOAT : 1 / bd.y(),
                                   bd.z() == 0 ? BT_LARGE_FLOAT : 1 / bd.z());
    for (int i = 0; i < 3; ++i) m_signs[i] = m_rayDirectionInverse[i] < 0;
    m_lambda_max = maxDistance;
  }
  bool process(const btBroadphaseProxy* proxy) override {
    ColliderBody* b = bodyOfObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    // A collider that already contains the origin is passed over, so a ray cast from within a
    // solid can still hit what lies beyond it.
    if (!b || b->trigger || !onLayer(*b, mask) || b->contains(origin)) return true;
    auto h = rayCollider(*b, origin, dir, m_lambda_max);
    if (!h) return true;
    RaycastHit hit{b->collider, &b->collider->gameObject(), origin + dir * h->distance, h->normal, h->distance};
    if (all) {
      hits.push_back(hit);
    } else {
      // The test was limited to m_lambda_max, so this hit is no farther than the one held and can
      // replace it without a comparison.
      hits.assign(1, hit);
      m_lambda_max = h->distance;
    }
    return true;
  }
};

std::vector<RaycastHit> walkRay(PhysicsWorld::Impl& w, Vec3 origin, Vec3 direction, float maxDistance, unsigned mask,
                                bool all) {
  float len = direction.length();
  // Written as a negation so that a NaN distance is refused as well.
  if (len < 1e-8f || !(maxDistance > 0)) return {};
  Vec3 dir = direction / len;
  // An infinite maxDistance would give an end point that is not finite. The direction is
  // normalised, so its length does not matter: (0, 0, 10) with a maxDistance of 5 reaches 5 units.
  float reach = std::fmin(maxDistance, kLongRay);
  RayWalk walk(origin, dir, reach, mask, all);
  w.solidBroadphase.rayTest(toBt(origin), toBt(origin + dir * reach), walk);
  // A member of a local object is not moved implicitly on return; without the move the list would
  // be copied.
  return std::move(walk.hits);
}

struct Overlap : btCollisionWorld::ContactResultCallback {
  unsigned mask;
  const btCollisionObject* probe;
  std::vector<Collider*> found;
  Overlap(unsigned m, const btCollisionObject* p) : mask(m), probe(p) {}
  // Replaces Bullet's own group and mask test, so rejected objects never get to contact
  // generation.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const ColliderBody* b = bodyOfObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return b && !b->trigger && onLayer(*b, mask);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // Bullet also reports points where the shapes are still slightly apart; a positive distance is
    // such a gap.
    if (cp.getDistance() > 0) return 0;
    // The probe can come as either object of the pair, so it is told apart by address.
    const btCollisionObject* other = a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
    if (ColliderBody* body = bodyOfObject(other)) found.push_back(body->collider);
    return 0;
  }
};

}  // namespace


std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, unsigned layerMask) {
  impl_->syncOncePerFrame();
  auto hits = walkRay(*impl_, origin, direction, maxDistance, layerMask, false);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vec3 origin, Vec3 direction, float maxDistance, unsigned layerMask) {
  impl_->syncOncePerFrame();
  auto hits = walkRay(*impl_, origin, direction, maxDistance, layerMask, true);
  // The broadphase visits colliders in no order of distance. Hits at equal distances end up in no
  // particular order.
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

static std::vector<Collider*> overlapWith(PhysicsWorld::Impl& w, btCollisionShape& shape, const btTransform& pose,
                                          unsigned layerMask) {
  w.syncOncePerFrame();
  // The probe is never added to the world. It only points to the shape, which the callers keep on
  // their stack until this returns.
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(pose);
  Overlap cb(layerMask, &probe);
  w.solids.contactTest(&probe, cb);
  std::vector<Collider*> unique;  // a collider touched at several points is listed once
  for (Collider* c : cb.found)
    if (std::find(unique.begin(), unique.end(), c) == unique.end()) unique.push_back(c);
  return unique;
}

std::vector<Collider*> PhysicsWorld::overlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, unsigned layerMask) {
  // A negative extent describes the same box as its positive counterpart.
  btBoxShape box(toBt(Vec3{std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)}));
  return overlapWith(*impl_, box, btTransform(toBt(rotation), toBt(center)), layerMask);
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 center, float radius, unsigned layerMask) {
  btSphereShape sphere(std::fabs(radius));
  return overlapWith(*impl_, sphere, btTransform(btQuaternion::getIdentity(), toBt(center)), layerMask);
}

}  // namespace engine
