#include <cmath>
#include <vector>

#include "engine/physics/PhysicsImpl.h"

namespace engine {

namespace {

constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 4;
constexpr float kTiny = 1e-5f;

// Solid colliders other than the mover's own object and what it carries.
bool blocks(const ColliderBody* b, const SceneObject& self) {
  if (!b || b->trigger) return false;
  const SceneObject& o = b->collider->gameObject();
  return &o != &self && !o.isDescendantOf(&self);
}

struct SweepFilter : btCollisionWorld::ClosestConvexResultCallback {
  const SceneObject& self;
  btVector3 direction;
  SweepFilter(const SceneObject& s, const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to), self(s), direction((to - from).normalized()) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return blocks(bodyOfObject(static_cast<const btCollisionObject*>(proxy->m_clientObject)), self);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Surfaces we are moving away from (touching at the start) do not stop us.
    if (n.dot(direction) > -1e-4f) return 1;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }
};

struct Sweep {
  Vec3 end;
  bool hit = false;
  Vec3 normal{};
  Vec3 point{};
};

struct SurfaceRay : btCollisionWorld::ClosestRayResultCallback {
  const SceneObject& self;
  SurfaceRay(const SceneObject& s, const btVector3& a, const btVector3& b) : ClosestRayResultCallback(a, b), self(s) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return blocks(bodyOfObject(static_cast<const btCollisionObject*>(proxy->m_clientObject)), self);
  }
};

// Pushes the capsule out of solid colliders it starts inside.
struct Penetration : btCollisionWorld::ContactResultCallback {
  const SceneObject& self;
  const btCollisionObject* me;
  btVector3 push{0, 0, 0};
  Penetration(const SceneObject& s, const btCollisionObject* m) : self(s), me(m) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return blocks(bodyOfObject(static_cast<const btCollisionObject*>(proxy->m_clientObject)), self);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    float depth = -cp.getDistance();
    if (depth <= 0) return 0;
    btVector3 n = a->getCollisionObject() == me ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    btVector3 p = n * depth;
    // Keep the largest push along each axis so that two walls in a corner both count once.
    for (int i = 0; i < 3; ++i)
      if (std::fabs(p[i]) > std::fabs(push[i])) push[i] = p[i];
    return 0;
  }
};

bool boxesMeet(const btVector3& lo, const btVector3& hi, const ColliderBody& b) {
  const btBroadphaseProxy* p = b.query.getBroadphaseHandle();
  return TestAabbAgainstAabb2(lo, hi, p->m_aabbMin, p->m_aabbMax);
}

class MoverSolver {
 public:
  // `nearby`: the solids that may block the move (see gatherNearby), so that its sweeps need not
  // walk the broadphase each.
  MoverSolver(PhysicsWorld::Impl& w, CharacterMover& m, ColliderBody& b, const std::vector<ColliderBody*>& nearby)
      : world_(w), mover_(m), body_(b), self_(m.gameObject()),
        shape_(static_cast<btConvexShape*>(b.shape.get())), nearby_(nearby) {}

  Sweep sweep(Vec3 from, Vec3 delta) const {
    float distance = delta.length();
    if (distance < kTiny) return {from};
    Vec3 dir = delta / distance;
    float skin = mover_.skinWidth;
    btVector3 a = toBt(from), b = toBt(from + dir * (distance + skin));
    SweepFilter cb(self_, a, b);
    btQuaternion rot = toBt(body_.pose.rotation);
    btTransform ta(rot, a), tb(rot, b);
    Rounded capsule = roundedShape(body_.desc, {from, body_.pose.rotation}, body_.scaled);
    Vec3 motion = fromBt(b - a);
    // The box around the capsule's axis at both ends, grown by its radius, holds the whole sweep.
    btVector3 lo = toBt(capsule.p0), hi = lo;
    for (Vec3 p : {capsule.p1, capsule.p0 + motion, capsule.p1 + motion}) {
      lo.setMin(toBt(p));
      hi.setMax(toBt(p));
    }
    btVector3 radius(capsule.radius, capsule.radius, capsule.radius);
    lo -= radius;
    hi += radius;
    for (ColliderBody* other : nearby_) {
      if (cb.m_closestHitFraction == 0) break;
      if (!boxesMeet(lo, hi, *other)) continue;
      RoundedCast cast = castRounded(capsule, motion, other->desc, other->pose, other->scaled);
      if (cast.result == RoundedCast::Result::Unknown) {
        btCollisionWorld::objectQuerySingle(shape_, ta, tb, &other->query, other->query.getCollisionShape(),
                                            other->query.getWorldTransform(), cb, 0);
      } else if (cast.result == RoundedCast::Result::Hit && cast.fraction < cb.m_closestHitFraction) {
        btCollisionWorld::LocalConvexResult hit(&other->query, nullptr, toBt(cast.normal), toBt(cast.point), cast.fraction);
        cb.addSingleResult(hit, true);
      }
    }
    if (!cb.hasHit()) return {from + delta};
    float travel = std::fmax(0.0f, cb.m_closestHitFraction * (distance + skin) - skin);
    return {from + dir * std::fmin(travel, distance), true, fromBt(cb.m_hitNormalWorld).normalized(),
            fromBt(cb.m_hitPointWorld)};
  }

  // The normal of the surface under a contact. Touching a ledge's edge gives a slanted contact
  // normal; the ground just beyond the contact tells a step's flat top from a steep slope.
  Vec3 surfaceNormal(const Sweep& s, Vec3 center) const {
    Vec3 out = s.point - center;
    out.y = 0;
    Vec3 nudge = out.length() > kTiny ? out.normalized() * 0.01f : Vec3::zero();
    btVector3 a = toBt(s.point + nudge + Vec3(0, 0.05f, 0)), b = toBt(s.point + nudge - Vec3(0, 0.1f, 0));
    SurfaceRay ray(self_, a, b);
    world_.solids.rayTest(a, b, ray);
    return ray.hasHit() ? fromBt(ray.m_hitNormalWorld).normalized() : s.normal;
  }

  // Whether the capsule starts inside something solid (a door swung into it, a teleport into a
  // wall): a cheap test first, as it rarely does.
  bool inside(Vec3 center) {
    ShapePose at{center, body_.pose.rotation};
    body_.query.setWorldTransform(toBt(at));
    btVector3 lo, hi;
    shape_->getAabb(body_.query.getWorldTransform(), lo, hi);
    for (ColliderBody* other : nearby_)
      if (boxesMeet(lo, hi, *other) && shapesOverlap(world_, body_, at, *other)) return true;
    return false;
  }

  Vec3 depenetrate(Vec3 center) {
    if (!inside(center)) return center;
    for (int i = 0; i < kDepenetrationIterations; ++i) {
      body_.query.setWorldTransform(btTransform(toBt(body_.pose.rotation), toBt(center)));
      Penetration p(self_, &body_.query);
      world_.solids.contactTest(&body_.query, p);
      if (p.push.length2() < kTiny * kTiny) break;
      center += fromBt(p.push);
    }
    return center;
  }

  bool walkable(Vec3 normal) const { return Vec3::angle(normal, Vec3::up()) <= mover_.slopeLimit + 0.01f; }

  void note(Vec3 normal) {
    if (normal.y > 0.7f) flags |= CollisionBelow;
    else if (normal.y < -0.7f) flags |= CollisionAbove;
    else flags |= CollisionSides;
  }

  // Slides along whatever is in the way; steep ground is treated as a wall.
  Vec3 slide(Vec3 pos, Vec3 delta) {
    Vec3 wanted = delta;
    for (int i = 0; i < kSlideIterations && delta.length() > kTiny; ++i) {
      Sweep s = sweep(pos, delta);
      Vec3 moved = s.end - pos;
      pos = s.end;
      if (!s.hit) break;
      note(s.normal);
      Vec3 n = s.normal;
      if (!walkable(n)) {
        n.y = 0;
        if (n.length() < kTiny) break;
        n = n.normalized();
      }
      delta = Vec3::projectOnPlane(delta - moved, n);
      if (Vec3::dot(delta, wanted) <= 0) break;  // would turn back into a corner
    }
    return pos;
  }

  struct Result {
    Vec3 center;
    bool grounded = false;
    Vec3 groundNormal{0, 1, 0};
    Vec3 groundPoint{};
  };

  Result run(Vec3 start, Vec3 displacement, float stepUp) {
    Vec3 horizontal{displacement.x, 0, displacement.z};
    float up = std::fmax(0.0f, displacement.y) + stepUp;
    Vec3 pos = start;
    if (up > 0) {
      Sweep s = sweep(pos, {0, up, 0});
      if (s.hit) note(s.normal);
      pos = s.end;
    }
    float climbed = pos.y - start.y - std::fmax(0.0f, displacement.y);
    pos = slide(pos, horizontal);
    // Back down by what the step added, the requested fall, and a skin's probe for the ground.
    float down = std::fmax(0.0f, climbed) + std::fmax(0.0f, -displacement.y);
    float probe = 2 * mover_.skinWidth;
    Sweep s = sweep(pos, {0, -(down + probe), 0});
    Result r;
    if (s.hit && s.normal.y > kTiny) {
      r.center = s.end;
      r.grounded = true;
      r.groundNormal = walkable(s.normal) ? s.normal : surfaceNormal(s, s.end);
      r.groundPoint = s.point;
      note(s.normal);
    } else if (s.hit) {
      r.center = s.end;
      note(s.normal);
    } else {
      r.center = pos - Vec3(0, down, 0);
    }
    return r;
  }

  unsigned flags = CollisionNone;

 private:
  PhysicsWorld::Impl& world_;
  CharacterMover& mover_;
  ColliderBody& body_;
  const SceneObject& self_;
  btConvexShape* shape_;
  const std::vector<ColliderBody*>& nearby_;
};

// The solids within `reach` of the capsule standing at `center`: all that a move from there can
// touch, its sweeps' skin and the ground probe included.
void gatherNearby(PhysicsWorld::Impl& w, ColliderBody& body, Vec3 center, float reach, std::vector<ColliderBody*>& out) {
  struct Collect : btBroadphaseAabbCallback {
    const SceneObject& self;
    std::vector<ColliderBody*>& out;
    Collect(const SceneObject& s, std::vector<ColliderBody*>& o) : self(s), out(o) {}
    bool process(const btBroadphaseProxy* proxy) override {
      ColliderBody* b = bodyOfObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
      if (blocks(b, self)) out.push_back(b);
      return true;
    }
  } collect(body.collider->gameObject(), out);
  btVector3 lo, hi, margin(reach, reach, reach);
  body.shape->getAabb(btTransform(toBt(body.pose.rotation), toBt(center)), lo, hi);
  out.clear();
  w.solidBroadphase.aabbTest(lo - margin, hi + margin, collect);
}

}  // namespace

unsigned CharacterMover::move(Vec3 displacement) {
  PhysicsWorld* w = engine().system<PhysicsWorld>();
  ColliderBody* b = w ? w->impl().find(*this) : nullptr;
  if (!b || !isActiveAndEnabled()) return flags_ = CollisionNone;
  PhysicsWorld::Impl& world = w->impl();
  world.syncOncePerFrame();
  Transform& t = transform();
  // The capsule starts where the transform says: writing the transform is a teleport.
  ShapeDesc wanted = shape();
  bool reshaped = !(wanted == b->given) || !(t.lossyScale() == b->scale);
  if (reshaped) {
    b->desc = wanted;
    b->scale = t.lossyScale();
    world.reshape(*b);
  }
  if (reshaped || t.version() != b->version) world.place(*b);
  Vec3 start = b->pose.position;
  bool horizontalMove = displacement.x * displacement.x + displacement.z * displacement.z > kTiny * kTiny;
  float stepUp = grounded_ && horizontalMove ? stepOffset + skinWidth : 0.0f;
  // Up to the step and back down, along the ground (sliding up a ramp at most as far), the fall,
  // and the ground probe, with room for the sweeps' skin and the probe under a ledge's edge.
  float reach = std::sqrt(displacement.x * displacement.x + displacement.z * displacement.z) +
                std::fabs(displacement.y) + stepUp + 4 * skinWidth + 0.2f;
  std::vector<ColliderBody*>& nearby = world.moverNearby;
  gatherNearby(world, *b, start, reach, nearby);
  MoverSolver solver(world, *this, *b, nearby);
  Vec3 free = solver.depenetrate(start);
  if (!(free == start)) {
    start = free;
    gatherNearby(world, *b, start, reach, nearby);
  }
  auto result = solver.run(start, displacement, stepUp);
  float startFeet = start.y - b->scaled.halfLength - b->scaled.radius;
  bool stepTaken = result.grounded && solver.walkable(result.groundNormal) &&
                   result.groundPoint.y - startFeet <= stepOffset + skinWidth + std::fmax(0.0f, displacement.y);
  if (stepUp > 0 && !stepTaken) {
    // The step led onto steep ground, onto a ledge too high (resting on its edge) or over an
    // edge: walk as if there were no step to climb.
    MoverSolver flat(world, *this, *b, nearby);
    result = flat.run(start, displacement, 0);
    solver.flags = flat.flags;
  }
  flags_ = solver.flags;
  grounded_ = result.grounded;

  Vec3 delta = result.center - b->pose.position;
  float dt = engine().time().deltaTime;
  velocity_ = dt > 0 ? delta / dt : Vec3::zero();
  t.setPosition(t.position() + delta);
  world.place(*b);
  return flags_;
}

ShapeDesc CharacterMover::shape() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Capsule;
  d.center = center;
  d.radius = radius;
  d.height = height;
  d.axis = CapsuleAxis::Y;
  return d;
}

void CharacterMover::describe(TypeBuilder<CharacterMover>& t) {
  t.base<Collider>()
      .field("center", &CharacterMover::center)
      .field("radius", &CharacterMover::radius)
      .field("height", &CharacterMover::height)
      .field("stepOffset", &CharacterMover::stepOffset)
      .field("slopeLimit", &CharacterMover::slopeLimit)
      .field("skinWidth", &CharacterMover::skinWidth);
}

}  // namespace engine
