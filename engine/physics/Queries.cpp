#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsImpl.h"

namespace engine {

namespace {

constexpr float kLongRay = 1e5f;  // "unlimited": further than any level reaches

bool onLayer(const ColliderBody& b, unsigned layerMask) {
  int layer = b.collider->gameObject().layer();
  return layer < 0 || layer > 31 || (layerMask & (1u << layer)) != 0;
}

// Solid colliders on the mask, except one that holds the ray's origin.
bool rayMaySee(const btBroadphaseProxy* proxy, unsigned layerMask, const btVector3& origin) {
  const ColliderBody* b = bodyOfObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  return b && !b->trigger && onLayer(*b, layerMask) && !b->contains(fromBt(origin));
}

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
  unsigned mask;
  ClosestRay(const btVector3& a, const btVector3& b, unsigned m) : ClosestRayResultCallback(a, b), mask(m) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return rayMaySee(proxy, mask, m_rayFromWorld); }
};

struct AllRay : btCollisionWorld::AllHitsRayResultCallback {
  unsigned mask;
  AllRay(const btVector3& a, const btVector3& b, unsigned m) : AllHitsRayResultCallback(a, b), mask(m) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return rayMaySee(proxy, mask, m_rayFromWorld); }
};

struct Overlap : btCollisionWorld::ContactResultCallback {
  unsigned mask;
  const btCollisionObject* probe;
  std::vector<Collider*> found;
  Overlap(unsigned m, const btCollisionObject* p) : mask(m), probe(p) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const ColliderBody* b = bodyOfObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return b && !b->trigger && onLayer(*b, mask);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    if (cp.getDistance() > 0) return 0;
    const btCollisionObject* other = a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
    if (ColliderBody* body = bodyOfObject(other)) found.push_back(body->collider);
    return 0;
  }
};

RaycastHit toHit(const btCollisionObject* o, const btVector3& point, const btVector3& normal, float distance) {
  RaycastHit h;
  ColliderBody* b = bodyOfObject(o);
  h.collider = b->collider;
  h.object = &b->collider->gameObject();
  h.point = fromBt(point);
  h.normal = fromBt(normal).normalized();
  h.distance = distance;
  return h;
}

}  // namespace


std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, unsigned layerMask) {
  Impl& w = *impl_;
  w.syncOncePerFrame();
  float len = direction.length();
  if (len < 1e-8f || !(maxDistance > 0)) return std::nullopt;
  Vec3 dir = direction / len;
  float reach = std::fmin(maxDistance, kLongRay);
  btVector3 from = toBt(origin), to = toBt(origin + dir * reach);
  ClosestRay cb(from, to, layerMask);
  w.query.rayTest(from, to, cb);
  if (!cb.hasHit()) return std::nullopt;
  return toHit(cb.m_collisionObject, cb.m_hitPointWorld, cb.m_hitNormalWorld, cb.m_closestHitFraction * reach);
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vec3 origin, Vec3 direction, float maxDistance, unsigned layerMask) {
  Impl& w = *impl_;
  w.syncOncePerFrame();
  std::vector<RaycastHit> hits;
  float len = direction.length();
  if (len < 1e-8f || !(maxDistance > 0)) return hits;
  Vec3 dir = direction / len;
  float reach = std::fmin(maxDistance, kLongRay);
  btVector3 from = toBt(origin), to = toBt(origin + dir * reach);
  AllRay cb(from, to, layerMask);
  w.query.rayTest(from, to, cb);
  for (int i = 0; i < cb.m_collisionObjects.size(); ++i)
    hits.push_back(toHit(cb.m_collisionObjects[i], cb.m_hitPointWorld[i], cb.m_hitNormalWorld[i],
                         cb.m_hitFractions[i] * reach));
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  // A mesh can be struck more than once; keep each collider's nearest hit.
  std::vector<RaycastHit> unique;
  for (const RaycastHit& h : hits)
    if (std::none_of(unique.begin(), unique.end(), [&](const RaycastHit& u) { return u.collider == h.collider; }))
      unique.push_back(h);
  return unique;
}

static std::vector<Collider*> overlapWith(PhysicsWorld::Impl& w, btCollisionShape& shape, const btTransform& pose,
                                          unsigned layerMask) {
  w.syncOncePerFrame();
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(pose);
  Overlap cb(layerMask, &probe);
  w.query.contactTest(&probe, cb);
  std::vector<Collider*> unique;  // a collider touched at several points is listed once
  for (Collider* c : cb.found)
    if (std::find(unique.begin(), unique.end(), c) == unique.end()) unique.push_back(c);
  return unique;
}

std::vector<Collider*> PhysicsWorld::overlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, unsigned layerMask) {
  btBoxShape box(toBt(Vec3{std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)}));
  return overlapWith(*impl_, box, btTransform(toBt(rotation), toBt(center)), layerMask);
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 center, float radius, unsigned layerMask) {
  btSphereShape sphere(std::fabs(radius));
  return overlapWith(*impl_, sphere, btTransform(btQuaternion::getIdentity(), toBt(center)), layerMask);
}

}  // namespace engine
