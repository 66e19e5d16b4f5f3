/*
 * Mirrors the engine's colliders and rigid bodies into Bullet and reports trigger overlaps back to
 * components. Adding a collider or rigid body creates its record here. Each physics step then runs
 * in a fixed order: syncAll compares transforms and shape descriptions with what was last built
 * and rebuilds or moves what differs, stepBodies simulates and writes poses back, and
 * updateTriggers compares the overlapping pairs with those of the step before. The flag
 * movingDirty ties these together: whatever may change which colliders count as moving sets it,
 * and the moving list is rebuilt before pairs are next searched.
 */
#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/physics/PhysicsImpl.h"

namespace engine {

// =============================================================================================
// Shapes and placement

PhysicsWorld::Impl::Impl(Engine& e) : engine(e) {
  dynamics.setGravity(btVector3(0, gravityY, 0));
  // Bullet now refreshes the boxes of active objects only, so place() has to update the box of
  // each static copy it moves.
  dynamics.setForceUpdateAllAabbs(false);
  // Moving a collider only refits its box; pairs are found when something asks.
  solidBroadphase.m_deferedcollide = true;
  triggerBroadphase.m_deferedcollide = true;
  dynamicsBroadphase.m_deferedcollide = true;
}

// The records are destroyed before the Bullet worlds, which are declared earlier in Impl, so every
// object is taken out first. Otherwise the worlds' own destructors would walk pointers to dead
// objects.
PhysicsWorld::Impl::~Impl() {
  for (auto& s : bodies)
    if (s->body) dynamics.removeRigidBody(s->body.get());
  for (auto& b : colliders) {
    if (b->queryWorld) b->queryWorld->removeCollisionObject(&b->query);
    if (b->inDynamics) dynamics.removeCollisionObject(&b->solid);
  }
}

ColliderBody* PhysicsWorld::Impl::find(const Collider& c) const { return c.body_; }

// Looks at this object only, not at its parents; updateDynamicsMembership walks up the hierarchy
// itself.
BodyState* PhysicsWorld::Impl::bodyOf(const SceneObject& object) const {
  for (const auto& s : bodies)
    if (&s->rigidbody->gameObject() == &object) return s.get();
  return nullptr;
}

namespace {

// Negative or non-numeric dimensions are a data mistake: said once per rebuild, then read as their
// magnitude so that the level still plays.
void checkDimensions(Engine& engine, ColliderBody& b) {
  ShapeDesc& d = b.desc;
  // The description is remembered before it is fixed, because syncAll compares the collider's raw
  // description with it. A sphere of radius -2 is built with radius 2 but remembered as -2, so it
  // does not look changed at every sync.
  b.given = d;
  // Written as !(v >= 0) so that NaN, which fails every comparison, counts as bad too. The fix
  // turns -2 into 2, and NaN or infinity into 0.
  auto bad = [](float v) { return !(v >= 0) || !std::isfinite(v); };
  auto fix = [](float& v) { v = std::isfinite(v) ? std::fabs(v) : 0.0f; };
  bool wrong = false;
  switch (d.kind) {
    case ShapeDesc::Kind::Box: wrong = bad(d.size.x) || bad(d.size.y) || bad(d.size.z); break;
    case ShapeDesc::Kind::Sphere: wrong = bad(d.radius); break;
    case ShapeDesc::Kind::Capsule: wrong = bad(d.radius) || bad(d.height); break;
    case ShapeDesc::Kind::Mesh: break;
  }
  if (!wrong) return;
  engine.log().write("physics: " + b.collider->gameObject().path() + " " + b.collider->typeName() +
                     " has a negative or invalid size; using its magnitude");
  fix(d.size.x), fix(d.size.y), fix(d.size.z), fix(d.radius), fix(d.height);
}

}  // namespace

// Needs desc and scale to be set, and derives the scaled sizes and the Bullet shape from them.
// Assigning b.shape frees the shape held before, so reshape() moves the old one aside before
// calling this.
void PhysicsWorld::Impl::buildShape(ColliderBody& b) {
  checkDimensions(engine, b);
  const ShapeDesc& d = b.desc;
  b.scaled = scaledShape(d, b.scale);
  switch (d.kind) {
    case ShapeDesc::Kind::Box:
      b.shape = std::make_unique<btBoxShape>(toBt(b.scaled.halfExtents));
      break;
    case ShapeDesc::Kind::Sphere:
      b.shape = std::make_unique<btSphereShape>(b.scaled.radius);
      break;
    case ShapeDesc::Kind::Capsule:
      // Bullet's capsule height is the distance between the two cap centres, without the caps. A
      // radius of 0.5 and a half length of 0.5 give a height of 1 and a capsule 2 long overall.
      switch (d.axis) {
        case CapsuleAxis::X: b.shape = std::make_unique<btCapsuleShapeX>(b.scaled.radius, 2 * b.scaled.halfLength); break;
        case CapsuleAxis::Y: b.shape = std::make_unique<btCapsuleShape>(b.scaled.radius, 2 * b.scaled.halfLength); break;
        case CapsuleAxis::Z: b.shape = std::make_unique<btCapsuleShapeZ>(b.scaled.radius, 2 * b.scaled.halfLength); break;
      }
      break;
    case ShapeDesc::Kind::Mesh: {
      const MeshData& m = *d.mesh;
      b.meshVertices.clear();
      for (Vec3 v : m.vertices) {
        // The scale is baked into the vertices, so a change of scale needs a new mesh shape and
        // not just a new pose; syncAll sees to that.
        Vec3 s = Vec3::scale(v, b.scale);
        b.meshVertices.insert(b.meshVertices.end(), {s.x, s.y, s.z});
      }
      b.meshIndices = m.indices;
      if (b.meshIndices.size() < 3) {
        // An empty mesh holds nothing; an empty shape keeps the collider in the world harmlessly.
        b.shape = std::make_unique<btEmptyShape>();
        break;
      }
      // Bullet keeps raw pointers into both vectors, so neither may be resized while this shape is
      // in use. The division drops an incomplete last triangle: 7 indices give 2 triangles.
      b.meshArray = std::make_unique<btTriangleIndexVertexArray>(
          static_cast<int>(b.meshIndices.size() / 3), b.meshIndices.data(), 3 * static_cast<int>(sizeof(int)),
          static_cast<int>(m.vertices.size()), b.meshVertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
      // The constructor builds the triangle tree straight away, so the vertex and index buffers
      // must be filled by now.
      auto mesh = std::make_unique<btBvhTriangleMeshShape>(b.meshArray.get(), true);
      mesh->setMargin(0);
      b.shape = std::move(mesh);
      break;
    }
  }
  // Both collision objects share the one shape. There are two because a Bullet collision object
  // has a single broadphase handle and so can be in only one world at a time.
  b.query.setCollisionShape(b.shape.get());
  b.solid.setCollisionShape(b.shape.get());
}

// A new shape for a changed description; a rigid body holding the old one lets go of it first.
void PhysicsWorld::Impl::reshape(ColliderBody& b) {
  // Taking the static copy out clears inDynamics, so that updateDynamicsMembership below adds it
  // again with the new shape if it still belongs there.
  if (b.inDynamics) {
    dynamics.removeCollisionObject(&b.solid);
    b.inDynamics = false;
  }
  // The old shape and its buffers live in these locals until the function returns, since a rigid
  // body's compound may point at the shape up to the rebuildCompound call at the end. Moving a
  // vector keeps its storage, so the old mesh's pointers into it stay valid meanwhile.
  std::unique_ptr<btCollisionShape> old = std::move(b.shape);
  std::unique_ptr<btTriangleIndexVertexArray> oldMesh = std::move(b.meshArray);
  std::vector<btScalar> oldVertices = std::move(b.meshVertices);
  std::vector<int> oldIndices = std::move(b.meshIndices);
  buildShape(b);
  // Does nothing when the trigger flag is unchanged, which leaves the old shape's box in the
  // broadphase. Both callers run place() afterwards to refresh it.
  updateQueryMembership(b);
  updateDynamicsMembership(b);
  if (BodyState* s = bodyOf(b.collider->gameObject())) rebuildCompound(*s);
}

void PhysicsWorld::Impl::place(ColliderBody& b) {
  const Transform& t = b.collider->transform();
  // Recording the version here is what lets syncAll skip this collider until its transform changes
  // again.
  b.version = t.version();
  b.pose = worldPose(b.desc, t);
  btTransform bt = toBt(b.pose);
  b.query.setWorldTransform(bt);
  if (b.queryWorld) b.queryWorld->updateSingleAabb(&b.query);
  if (b.inDynamics) {
    b.solid.setWorldTransform(bt);
    dynamics.updateSingleAabb(&b.solid);
  }
}

// Solid colliders that are not carried by a rigid body are what rigid bodies bump into.
void PhysicsWorld::Impl::updateDynamicsMembership(ColliderBody& b) {
  // A rigid body on the object or on any parent counts as carrying the collider, kinematic bodies
  // included. If the static copy stayed in the dynamics world, the body would bump into its own
  // collider.
  bool carried = false;
  if (!bodies.empty())
    for (const SceneObject* o = &b.collider->gameObject(); o && !carried; o = o->parent()) carried = bodyOf(*o);
  bool wanted = !b.trigger && !carried;
  if (wanted == b.inDynamics) return;
  if (wanted) {
    b.solid.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    b.solid.setWorldTransform(toBt(b.pose));
    // The mask leaves out the static group, so static copies never form pairs with each other, nor
    // with kinematic bodies, which Bullet also files as static.
    dynamics.addCollisionObject(&b.solid, btBroadphaseProxy::StaticFilter,
                                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
  } else {
    dynamics.removeCollisionObject(&b.solid);
  }
  b.inDynamics = wanted;
}

void PhysicsWorld::Impl::updateQueryMembership(ColliderBody& b) {
  btCollisionWorld* wanted = b.trigger ? &triggers : &solids;
  if (wanted == b.queryWorld) return;
  if (b.queryWorld) b.queryWorld->removeCollisionObject(&b.query);
  // The pose has to be set before the object is added, because Bullet computes its first
  // broadphase box from it.
  b.query.setWorldTransform(toBt(b.pose));
  wanted->addCollisionObject(&b.query);
  b.queryWorld = wanted;
}

bool PhysicsWorld::Impl::computeMoving(const ColliderBody& b) const {
  return b.isMover || b.collider->isKinematic || isMovingObject(b.collider->gameObject());
}

// Walks from the object up to the root, so a mover on a parent makes all its children moving. Only
// active, enabled components count.
bool PhysicsWorld::Impl::isMovingObject(const SceneObject& object) const {
  for (const SceneObject* o = &object; o; o = o->parent()) {
    // Marks are keyed by address, and a new object could be given the address of a destroyed one.
    // The mark therefore counts only while its Ref still leads to that same object.
    auto mark = marks.find(o);
    if (mark != marks.end() && mark->second.get() == o) return true;
    for (const auto& c : o->components()) {
      Component* comp = c.get();
      if (!comp->isActiveAndEnabled()) continue;
      if (dynamic_cast<Rigidbody*>(comp) || dynamic_cast<CharacterMover*>(comp)) return true;
    }
  }
  return false;
}

// The query broadphases never collect pairs, which is when Bullet would rebalance their trees:
// a few passes each step keep queries fast as things come, go and move.
void PhysicsWorld::Impl::tidyTrees() {
  constexpr int passes = 4;
  for (btDbvtBroadphase* b : {&solidBroadphase, &triggerBroadphase})
    for (btDbvt& tree : b->m_sets) tree.optimizeIncremental(passes);
}

// The list holds raw pointers into colliders. Removing a collider sets movingDirty, so
// updateTriggers comes through here before it reads the list again.
void PhysicsWorld::Impl::refreshMoving() {
  moving.clear();
  for (auto& b : colliders) {
    b->moving = computeMoving(*b);
    if (b->moving) moving.push_back(b.get());
  }
  movingDirty = false;
}

void PhysicsWorld::Impl::syncAll() {
  for (auto& up : colliders) {
    ColliderBody& b = *up;
    Collider& c = *b.collider;
    const Transform& t = c.transform();
    std::uint64_t v = t.version();
    ShapeDesc d = c.shape();
    // Compared with the description as given, not as built, so that a corrected size is not taken
    // for a change.
    bool shapeChanged = !(d == b.given) || c.isTrigger != b.trigger;
    if (c.isKinematic != b.kinematic) {
      // Marked kinematic at run time: a moving side from now on, moved or not.
      b.kinematic = c.isKinematic;
      movingDirty = true;
    }
    if (v != b.version) {
      Vec3 s = t.lossyScale();
      if (!(s == b.scale)) {
        b.scale = s;
        shapeChanged = true;
      }
      // A new parent may carry a mover or a rigid body.
      if (!movingDirty && computeMoving(b) != b.moving) movingDirty = true;
      // Reparenting can also put the collider under a rigid body or take it out from under one,
      // which removes or adds its static copy.
      updateDynamicsMembership(b);
    }
    if (shapeChanged) {
      // The order matters: reshape() builds from desc and scale, and place() then works out the
      // pose and boxes with the new shape. Only place() updates b.version, so the test after this
      // block still sees a moved transform.
      b.desc = std::move(d);
      b.trigger = c.isTrigger;
      reshape(b);
    }
    if (shapeChanged || v != b.version) place(b);
  }
  // Lets syncOncePerFrame skip its work for the rest of this frame.
  syncedFrame = engine.time().frameCount;
}

// =============================================================================================
// Rigid bodies

void PhysicsWorld::Impl::rebuildCompound(BodyState& s) {
  // Serves both the first build and every later change of mass, kinematic flag or child shapes.
  // Children are the solid, non-mesh colliders of the body's own object; Bullet's triangle mesh
  // shape is meant for static objects only. Each child sits at its scaled centre, since the body's
  // transform carries no scale: centre (0, 1, 0) under scale (1, 2, 1) goes to (0, 2, 0).
  Rigidbody& rb = *s.rigidbody;
  SceneObject& object = rb.gameObject();
  while (s.compound.getNumChildShapes() > 0) s.compound.removeChildShapeByIndex(s.compound.getNumChildShapes() - 1);
  for (auto& b : colliders)
    if (&b->collider->gameObject() == &object && !b->trigger && b->desc.kind != ShapeDesc::Kind::Mesh)
      s.compound.addChildShape(btTransform(btQuaternion::getIdentity(),
                                           toBt(Vec3::scale(b->desc.center, b->scale))),
                               b->shape.get());
  s.builtMass = rb.mass;
  s.builtKinematic = rb.isKinematic;
  // Bullet treats mass 0 as immovable, which suits a kinematic body. A dynamic one is raised to at
  // least 0.0001, so a mass of 0 or less does not freeze it.
  float mass = rb.isKinematic ? 0.0f : std::fmax(rb.mass, 1e-4f);
  btVector3 inertia(0, 0, 0);
  if (mass > 0) {
    // Without child shapes there is nothing to derive inertia from, so that of a solid sphere of
    // radius 1 stands in: a mass of 5 gives 2 about each axis.
    if (s.compound.getNumChildShapes() > 0) s.compound.calculateLocalInertia(mass, inertia);
    else inertia = btVector3(mass, mass, mass) * 0.4f;
  }
  bool fresh = !s.body;
  if (fresh) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &s.compound, inertia);
    s.body = std::make_unique<btRigidBody>(info);
    s.body->setUserPointer(nullptr);
  } else {
    // Bullet sorts a body into its static or dynamic group when it is added, so it leaves the
    // world before its mass changes and is added again below. The btRigidBody itself is kept, and
    // its velocities with it.
    dynamics.removeRigidBody(s.body.get());
    s.body->setMassProps(mass, inertia);
    s.body->setCollisionShape(&s.compound);
  }
  btRigidBody& body = *s.body;
  int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (rb.isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  // A kinematic body must stay awake: Bullet refreshes the boxes of active objects only, so a
  // sleeping one would leave its box behind as code moves it.
  body.setActivationState(rb.isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  // Keeps the world from applying its own gravity to the body, so that useGravity can decide for
  // each body through setGravity.
  body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body.setAngularFactor(rb.freezeRotation ? 0.0f : 1.0f);
  body.setDamping(rb.drag, rb.angularDrag);
  // Fast, small things (a thrown ball) must not pass through walls.
  body.setCcdMotionThreshold(0.05f);
  // The sweep applies once a body moves more than 0.05 in one step. With a step of 0.02 s that
  // means speeds above 2.5 units per second.
  body.setCcdSweptSphereRadius(0.02f);
  const Transform& t = object.transform();
  body.setWorldTransform(btTransform(toBt(t.rotation()), toBt(t.position())));
  s.version = t.version();
  dynamics.addRigidBody(s.body.get());
  body.setGravity(btVector3(0, rb.useGravity ? gravityY : 0, 0));
}

// Mass and kinematic are plain fields: a body built with other values is rebuilt before use.
void PhysicsWorld::Impl::refreshBody(BodyState& s) {
  // builtMass holds the field's raw value, not the raised one, so a mass of 0 does not cause a
  // rebuild at every step.
  if (s.rigidbody->mass != s.builtMass || s.rigidbody->isKinematic != s.builtKinematic) rebuildCompound(s);
}

// Works in three passes: fields and code-made moves go into Bullet, the world advances once, and
// the resulting poses go back to the transforms.
void PhysicsWorld::Impl::stepBodies(float step) {
  if (bodies.empty()) return;
  for (auto& s : bodies) {
    Rigidbody& rb = *s->rigidbody;
    refreshBody(*s);
    btRigidBody& body = *s->body;
    body.setGravity(btVector3(0, rb.useGravity ? gravityY : 0, 0));
    body.setAngularFactor(rb.freezeRotation ? 0.0f : 1.0f);
    // The angular factor only scales the effect of new torques and impulses, so spin the body
    // already has must be cleared as well.
    if (rb.freezeRotation) body.setAngularVelocity(btVector3(0, 0, 0));
    const Transform& t = rb.transform();
    if (t.version() != s->version || rb.isKinematic) {
      // Code moved it (or drives it): take the transform's pose.
      btTransform pose(toBt(t.rotation()), toBt(t.position()));
      body.setWorldTransform(pose);
      // A sleeping body would otherwise hang where code put it, without falling.
      if (!rb.isKinematic) body.activate(true);
      s->version = t.version();
    }
  }
  // With 0 substeps Bullet advances by exactly the given step in a single tick, without saving up
  // or interpolating time.
  dynamics.stepSimulation(step, 0, step);
  for (auto& s : bodies) {
    Rigidbody& rb = *s->rigidbody;
    if (rb.isKinematic) continue;
    const btTransform& pose = s->body->getWorldTransform();
    Transform& t = rb.transform();
    // Bullet keeps a matrix, whose quaternion may come back with the other sign: keep the one the
    // transform had, since game code reads components of it.
    Quat turned = fromBt(pose.getRotation());
    if (Quat::dot(turned, t.rotation()) < 0) turned = Quat(-turned.x, -turned.y, -turned.z, -turned.w);
    t.setPositionAndRotation(fromBt(pose.getOrigin()), turned);
    // Records our own write. Otherwise the next step would take it for a move made by code and
    // wake the body every time, so it could never come to rest.
    s->version = t.version();
  }
}

// =============================================================================================
// Trigger pairs

namespace {

// Candidates from the broadphase whose boxes overlap one collider's box.
struct CandidateCollector : btBroadphaseAabbCallback {
  std::vector<ColliderBody*>* out;
  explicit CandidateCollector(std::vector<ColliderBody*>& o) : out(&o) {}
  bool process(const btBroadphaseProxy* proxy) override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (ColliderBody* b = bodyOfObject(o)) out->push_back(b);
    return true;
  }
};

// Bullet may also report points that are close but not yet penetrating. Only a negative distance
// counts: 0 or 0.01 is no overlap, -0.01 is one.
struct OverlapResult : btCollisionWorld::ContactResultCallback {
  bool overlapping = false;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    if (cp.getDistance() < 0) overlapping = true;
    return 0;
  }
};

// Covers the same object and any ancestor or descendant; siblings under one parent can still pair.
bool sameBodyLine(const SceneObject& a, const SceneObject& b) {
  return &a == &b || a.isDescendantOf(&b) || b.isDescendantOf(&a);
}

bool takesPart(const Collider& c) { return c.inWorld() && c.isActiveAndEnabled(); }

// The layer filter applies to triggers only, and a negative triggerLayer accepts everything. With
// triggerLayer 8, only objects on layer 8 are noticed. Callers ask in both directions, so two
// triggers must each accept the other.
bool notices(const Collider& volume, const Collider& other) {
  return !volume.isTrigger || volume.triggerLayer < 0 || other.gameObject().layer() == volume.triggerLayer;
}

}  // namespace

void PhysicsWorld::Impl::deliver(TriggerEvent kind, Collider& self, Collider& other) {
  std::vector<Component*> receivers;
  receivers.swap(receiverScratch);
  receivers.clear();
  // The components are copied first because a handler may add or remove some while the loop runs.
  // One added by a handler is not told of this event.
  for (const auto& c : self.gameObject().components()) receivers.push_back(c.get());
  for (Component* c : receivers) {
    // A handler may switch off or destroy either side: that ends the contact without more calls.
    if (!takesPart(self) || !takesPart(other)) break;
    if (!engine.readyForCalls(*c)) continue;
    switch (kind) {
      case TriggerEvent::Exit: c->onTriggerExit(other); break;
      case TriggerEvent::Enter: c->onTriggerEnter(other); break;
      case TriggerEvent::Stay: c->onTriggerStay(other); break;
    }
  }
  receiverScratch.swap(receivers);
}

// A sphere or capsule against a box, sphere or capsule is answered exactly (ShapeMath.h). Box
// pairs go through GJK on the shapes' cores, then their margins; meshes and the rare GJK failure
// through Bullet's contacts.
bool shapesOverlap(PhysicsWorld::Impl& w, ColliderBody& a, const ShapePose& aPose, ColliderBody& b) {
  // An empty result means the pair of kinds has no exact answer, and the general tests below take
  // over.
  if (auto exact = primitivesOverlap(a.desc, aPose, a.scaled, b.desc, b.pose, b.scaled)) return *exact;
  const btCollisionShape* sa = a.query.getCollisionShape();
  const btCollisionShape* sb = b.query.getCollisionShape();
  if (sa->isConvex() && sb->isConvex()) {
    auto* ca = static_cast<const btConvexShape*>(sa);
    auto* cb = static_cast<const btConvexShape*>(sb);
    btTransform ta = toBt(aPose);
    const btTransform& tb = b.query.getWorldTransform();
    btGjkEpaSolver2::sResults r;
    // The distance is measured between the cores, without margins. With margins of 0.04 each, a
    // core distance of 0.05 is below 0.08 and overlaps, while exactly 0.08 is only touching.
    if (btGjkEpaSolver2::Distance(ca, ta, cb, tb, tb.getOrigin() - ta.getOrigin(), r))
      return r.distance < ca->getMargin() + cb->getMargin();
    // Distance also returns false when the cores themselves intersect, which is a sure overlap.
    // Only a real failure goes on to the contact test.
    if (r.status == btGjkEpaSolver2::sResults::Penetrating) return true;
  }
  OverlapResult result;
  w.solids.contactPairTest(&a.query, &b.query, result);
  return result.overlapping;
}

// Collects this step's pairs by box and then by shape, and compares them with the last step's. If
// the last step had pairs P and Q and this one has Q and R, then P exits, R enters and Q stays.
// All exits are delivered before any enter, and all enters before any stay.
void PhysicsWorld::Impl::updateTriggers() {
  if (movingDirty) refreshMoving();
  std::vector<Pair>& now = pairsNow;
  now.clear();
  for (ColliderBody* m : moving) {
    if (!takesPart(*m->collider)) continue;
    btVector3 lo, hi;
    m->query.getCollisionShape()->getAabb(m->query.getWorldTransform(), lo, hi);
    triggerCandidates.clear();
    CandidateCollector collect(triggerCandidates);
    triggerBroadphase.aabbTest(lo, hi, collect);
    // A moving solid needs to look among triggers only, while a moving trigger looks among solids
    // too. Two solids are never brought together here.
    if (m->trigger) solidBroadphase.aabbTest(lo, hi, collect);
    for (ColliderBody* c : triggerCandidates) {
      if (c == m) continue;
      // Both moving: one of the two visits is enough.
      if (c->moving && c < m) continue;
      if (!takesPart(*c->collider)) continue;
      if (sameBodyLine(m->collider->gameObject(), c->collider->gameObject())) continue;
      if (!notices(*m->collider, *c->collider) || !notices(*c->collider, *m->collider)) continue;
      if (!shapesOverlap(*this, *m, *c)) continue;
      // Ordering by serial rather than by address makes the order of notifications follow the
      // order of joining, wherever the records lie in memory.
      auto [a, b] = m->serial < c->serial ? std::pair(m, c) : std::pair(c, m);
      now.push_back({a->serial, b->serial, a->collider, b->collider});
    }
  }
  // The set operations below need both lists sorted the same way. The old list still is, because
  // erasing entries keeps the order of the rest.
  std::sort(now.begin(), now.end());
  now.erase(std::unique(now.begin(), now.end()), now.end());

  // Pairs whose side left (destroyed, switched off) end without an exit.
  std::erase_if(pairs, [](const Pair& p) { return !takesPart(*p.first) || !takesPart(*p.second); });
  std::vector<TriggerCall> calls;
  calls.swap(callScratch);
  std::vector<Pair>& some = pairsChanged;
  auto add = [&](TriggerEvent kind) {
    for (const Pair& p : some) calls.push_back({kind, p.first, p.second});
    some.clear();
  };
  std::set_difference(pairs.begin(), pairs.end(), now.begin(), now.end(), std::back_inserter(some));
  add(TriggerEvent::Exit);
  std::set_difference(now.begin(), now.end(), pairs.begin(), pairs.end(), std::back_inserter(some));
  add(TriggerEvent::Enter);
  std::set_intersection(pairs.begin(), pairs.end(), now.begin(), now.end(), std::back_inserter(some));
  add(TriggerEvent::Stay);
  // The new list is in place before any handler runs, so a collider removed by a handler is
  // dropped from the current pairs, and a nested step compares against this step's result.
  pairs.swap(now);

  for (TriggerCall& e : calls) {
    // The calls hold Refs because handlers may destroy either collider. They are tested again
    // between the two deliveries, as the first one may have done so.
    if (!e.a || !e.b) continue;
    deliver(e.kind, *e.a, *e.b);
    if (!e.a || !e.b) continue;
    deliver(e.kind, *e.b, *e.a);
  }
  calls.clear();
  callScratch.swap(calls);
}

// Pairs hold raw pointers, so a collider's pairs must go when it leaves. This is also why it
// leaves without an exit, and why it enters afresh if it joins again.
void PhysicsWorld::Impl::dropPairsOf(const Collider& c) {
  std::erase_if(pairs, [&](const Pair& p) { return p.first == &c || p.second == &c; });
}

// =============================================================================================
// The system

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}

// Colliders and rigid bodies can outlive the world, so their pointers into it are cleared.
PhysicsWorld::~PhysicsWorld() {
  for (auto& b : impl_->colliders) {
    b->collider->world_ = nullptr;
    b->collider->body_ = nullptr;
  }
  for (auto& s : impl_->bodies) {
    s->rigidbody->world_ = nullptr;
    s->rigidbody->body_ = nullptr;
  }
}

void PhysicsWorld::add(Collider& c) {
  if (c.body_) return;
  Impl& w = *impl_;
  auto b = std::make_unique<ColliderBody>();
  b->collider = &c;
  b->serial = w.nextSerial++;
  b->isMover = dynamic_cast<CharacterMover*>(&c) != nullptr;
  b->desc = c.shape();
  b->trigger = c.isTrigger;
  b->scale = c.transform().lossyScale();
  // The records are held by unique_ptr, so this address stays valid when the vector grows or swaps
  // its elements. bodyOfObject turns it back into the collider's record.
  b->query.setUserPointer(b.get());
  b->solid.setUserPointer(b.get());
  w.buildShape(*b);
  // The pose must be known before the object joins a world, since both membership functions place
  // it by b.pose. The later place() records the transform version and updates the boxes.
  b->pose = worldPose(b->desc, c.transform());
  w.updateQueryMembership(*b);
  w.updateDynamicsMembership(*b);
  w.place(*b);
  c.world_ = this;
  c.body_ = b.get();
  b->index = w.colliders.size();
  w.colliders.push_back(std::move(b));
  if (BodyState* s = w.bodyOf(c.gameObject())) w.rebuildCompound(*s);
  w.movingDirty = true;
}

void PhysicsWorld::remove(Collider& c) {
  Impl& w = *impl_;
  ColliderBody* b = c.body_;
  c.world_ = nullptr;
  c.body_ = nullptr;
  if (!b) return;
  b->queryWorld->removeCollisionObject(&b->query);
  if (b->inDynamics) w.dynamics.removeCollisionObject(&b->solid);
  // Kept until the rigid body's compound no longer points at its shape.
  std::swap(w.colliders[b->index], w.colliders.back());
  // The last record takes the freed slot, so its index must follow: removing index 1 of 5 moves
  // the record at 4 to 1.
  w.colliders[b->index]->index = b->index;
  std::unique_ptr<ColliderBody> dead = std::move(w.colliders.back());
  w.colliders.pop_back();
  // Runs only after the record has left the list; rebuildCompound scans that list and would
  // otherwise add the dying shape again.
  if (BodyState* s = w.bodyOf(c.gameObject())) w.rebuildCompound(*s);
  w.dropPairsOf(c);
  w.movingDirty = true;
}

// Applies the collider's current description at once, without checking whether anything changed.
// Does nothing for a collider that is not in the world.
void PhysicsWorld::rebuild(Collider& c) {
  Impl& w = *impl_;
  ColliderBody* b = c.body_;
  if (!b) return;
  b->desc = c.shape();
  b->trigger = c.isTrigger;
  b->scale = c.transform().lossyScale();
  w.reshape(*b);
  w.place(*b);
  w.movingDirty = true;
}

void PhysicsWorld::add(Rigidbody& rb) {
  if (rb.body_) return;
  Impl& w = *impl_;
  auto s = std::make_unique<BodyState>();
  s->rigidbody = &rb;
  rb.world_ = this;
  rb.body_ = s.get();
  // The body must be listed before memberships are updated, because that is how its colliders are
  // found to be carried. rebuildCompound then creates the Bullet body, which the velocity calls
  // after it need.
  w.bodies.push_back(std::move(s));
  // Its colliders now move with it instead of standing in the dynamics world.
  for (auto& b : w.colliders) w.updateDynamicsMembership(*b);
  w.rebuildCompound(*rb.body_);
  rb.body_->body->setLinearVelocity(toBt(rb.pendingVelocity_));
  rb.body_->body->setAngularVelocity(toBt(rb.pendingAngular_));
  w.movingDirty = true;
}

void PhysicsWorld::remove(Rigidbody& rb) {
  Impl& w = *impl_;
  BodyState* s = rb.body_;
  rb.world_ = nullptr;
  rb.body_ = nullptr;
  if (!s) return;
  // Velocities are saved before the body is destroyed, so a rigid body that is added again carries
  // on at the speed it had.
  rb.pendingVelocity_ = fromBt(s->body->getLinearVelocity());
  rb.pendingAngular_ = fromBt(s->body->getAngularVelocity());
  w.dynamics.removeRigidBody(s->body.get());
  std::erase_if(w.bodies, [&](const auto& x) { return x.get() == s; });
  // With the body off the list, colliders it carried return to the dynamics world as static
  // copies, unless another body carries them.
  for (auto& b : w.colliders) w.updateDynamicsMembership(*b);
  w.movingDirty = true;
}

void PhysicsWorld::moverChanged() { impl_->movingDirty = true; }

// Marks are not counted: one call with false clears the mark however often it was set. Each call
// also discards marks whose objects are gone.
void PhysicsWorld::markMover(SceneObject& object, bool moving) {
  if (moving) impl_->marks[&object] = &object;
  else impl_->marks.erase(&object);
  std::erase_if(impl_->marks, [](const auto& m) { return m.second.get() != m.first; });
  impl_->movingDirty = true;
}

bool PhysicsWorld::isMovingBody(const SceneObject& object) const { return impl_->isMovingObject(object); }

void PhysicsWorld::syncTransforms() { impl_->syncAll(); }

void PhysicsWorld::physicsStep(float step) {
  Impl& w = *impl_;
  w.syncAll();
  w.tidyTrees();
  if (!w.bodies.empty()) {
    w.stepBodies(step);
    // The simulation has just moved transforms, so colliders are synced again; otherwise triggers
    // would be tested at the poses from before the step.
    w.syncAll();
  }
  w.updateTriggers();
}

// Marks of objects that survive the switch stay; the others went with their objects.
void PhysicsWorld::sceneUnloaded() {
  std::erase_if(impl_->marks, [](const auto& m) { return m.second.get() != m.first; });
  impl_->movingDirty = true;
}

PhysicsWorld& physics(Engine& engine) {
  if (PhysicsWorld* w = engine.system<PhysicsWorld>()) return *w;
  return engine.addSystem(std::make_unique<PhysicsWorld>(engine));
}

void markMover(SceneObject& object, bool moving) { physics(object.engine()).markMover(object, moving); }

// Asking for the world is enough, since physics() creates it when the engine has none.
void installPhysics(Engine& engine) { physics(engine); }

void registerPhysicsTypes(TypeRegistry& registry) {
  registry.addEnum<CapsuleAxis>({{"X", 0}, {"Y", 1}, {"Z", 2}});
  registry.addEnum<ForceMode>({{"Force", 0}, {"Impulse", 1}, {"VelocityChange", 2}, {"Acceleration", 3}});
  registry.add<Collider>("Collider");
  registry.add<BoxCollider>("BoxCollider");
  registry.add<SphereCollider>("SphereCollider");
  registry.add<CapsuleCollider>("CapsuleCollider");
  registry.add<MeshCollider>("MeshCollider");
  registry.add<CharacterMover>("CharacterMover");
  registry.add<Rigidbody>("Rigidbody");
}

}  // namespace engine
