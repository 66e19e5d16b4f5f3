// Trigger notifications: which pairs count, in what order they are told, and what switching
// colliders on and off does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "physics_test_support.h"

using engine::Vec3;
using physicstest::TriggerLog;
using physicstest::World;
using Lines = std::vector<std::string>;

namespace {

// A zone at the origin, a visitor outside it; the visitor steps in, stays a step and leaves.
struct Visit {
  World w;
  Lines log;
  engine::BoxCollider* zone;
  // Null until a case builds it; run() needs it set.
  engine::SceneObject* visitor = nullptr;

  // The zone reaches from -1 to 1 on each axis, so a visitor at x = -10 or 10 is well clear of it.
  explicit Visit(bool zoneIsTrigger = true) {
    zone = w.box("Zone", {0, 0, 0}, {2, 2, 2}, zoneIsTrigger);
    listen(zone->gameObject());
  }
  void listen(engine::SceneObject& o) { o.addComponent<TriggerLog>()->lines = &log; }
  // Five steps in all: one outside, two inside for an Enter and then a Stay, and two outside for
  // an Exit and then silence. A repeated Exit would show in the last one.
  Lines run() {
    visitor->transform().setPosition({-10, 0, 0});
    w.steps(1);
    visitor->transform().setPosition({0, 0, 0});
    w.steps(2);
    visitor->transform().setPosition({10, 0, 0});
    w.steps(2);
    return log;
  }
};

// At each of the three moments the zone is told before the visitor.
const Lines kFullVisit = {"Zone.Enter:Visitor", "Visitor.Enter:Zone", "Zone.Stay:Visitor",
                          "Visitor.Stay:Zone", "Zone.Exit:Visitor", "Visitor.Exit:Zone"};

}  // namespace

// Each case gets its own world, so marks and bodies from one cannot affect the next. A pair that
// does not count must leave the log empty, not merely shorter.
TEST(PhysicsTrigger, APairCountsWhenOneSideIsATriggerAndOneSideMoves) {
  struct Case {
    const char* name;
    bool zoneIsTrigger;
    std::function<void(Visit&)> build;  // makes the visitor
    bool counts;
  };
  // Returns the collider so that a case can still mark it kinematic before the first step.
  auto solidBox = [](Visit& v, bool trigger = false) {
    v.visitor = v.w.object("Visitor", {-10, 0, 0});
    auto* c = v.visitor->addComponent<engine::BoxCollider>();
    c->setTrigger(trigger);
    v.listen(*v.visitor);
    return c;
  };
  const Case cases[] = {
      {"character mover", true, [](Visit& v) {
         v.visitor = &v.w.mover("Visitor", {-10, 0, 0})->gameObject();
         v.listen(*v.visitor);
       }, true},
      {"still box", true, [&](Visit& v) { solidBox(v); }, false},
      {"kinematic box (a tweened door)", true, [&](Visit& v) { solidBox(v)->isKinematic = true; }, true},
      {"box on a rigid body", true, [&](Visit& v) {
         solidBox(v);
         // Without gravity only run() decides where the box is.
         v.visitor->addComponent<engine::Rigidbody>()->useGravity = false;
       }, true},
      {"box under a rigid body's object", true, [&](Visit& v) {
         auto* carrier = v.w.object("Carrier", {-10, 0, 0});
         carrier->addComponent<engine::Rigidbody>()->isKinematic = true;
         solidBox(v);
         // run() moves the visitor and leaves the carrier at x = -10, so the pair counts because
         // of the body on the parent, not because the parent moves.
         v.visitor->setParent(carrier);
       }, true},
      {"box on an object marked as a mover (a nav agent)", true, [&](Visit& v) {
         solidBox(v);
         engine::markMover(*v.visitor, true);
       }, true},
      {"mark taken back", true, [&](Visit& v) {
         solidBox(v);
         engine::markMover(*v.visitor, true);
         engine::markMover(*v.visitor, false);
       }, false},
      {"moving trigger meets a still solid", false, [&](Visit& v) { solidBox(v, true)->isKinematic = true; }, true},
      {"two solids, one moving", false, [&](Visit& v) { solidBox(v)->isKinematic = true; }, false},
      {"rigid body switched off", true, [&](Visit& v) {
         solidBox(v);
         v.visitor->addComponent<engine::Rigidbody>()->setEnabled(false);
       }, false},
  };
  for (const Case& c : cases) {
    Visit v(c.zoneIsTrigger);
    c.build(v);
    EXPECT_EQ(v.run(), c.counts ? kFullVisit : Lines{}) << c.name;
  }
}

// One move causes all three kinds of call in a single step, so the log shows their order.
TEST(PhysicsTrigger, ExitsComeBeforeEntersAndStaysFollow) {
  World w;
  Lines log;
  for (const char* name : {"Hall", "Kitchen", "House"}) {
    auto* zone = w.box(name, {0, 0, 0}, {2, 2, 2}, true);
    zone->gameObject().addComponent<TriggerLog>()->lines = &log;
  }
  w.engine.find("Kitchen")->transform().setPosition({3, 0, 0});
  // The house ends up spanning x from -8.5 to 11.5, the hall -1 to 1 and the kitchen 2 to 4. The
  // child is thus in the house at both x = 0 and x = 3, but in only one of the rooms.
  w.engine.find("House")->getComponent<engine::BoxCollider>()->setSize({20, 2, 2});
  w.engine.find("House")->transform().setPosition({1.5f, 0, 0});
  auto* child = w.mover("Child", {0, -1, 0});
  w.steps(1);
  // Drops the Enter calls of the hall and the house from the first step.
  log.clear();
  child->transform().setPosition({3, -1, 0});  // from the hall straight into the kitchen
  w.steps(1);
  EXPECT_EQ(log, (Lines{"Hall.Exit:Child", "Kitchen.Enter:Child", "House.Stay:Child"}));
}

// The child stands still in the zone throughout, so a new line can come only from the switching.
TEST(PhysicsTrigger, SwitchingOnInsideEntersAndSwitchingOffLeavesWithoutAnExit) {
  struct Case {
    const char* name;
    std::function<void(engine::BoxCollider& zone, engine::CharacterMover& child)> off, on;
  };
  const Case cases[] = {
      {"zone collider", [](auto& z, auto&) { z.setEnabled(false); }, [](auto& z, auto&) { z.setEnabled(true); }},
      {"zone object", [](auto& z, auto&) { z.gameObject().setActive(false); },
       [](auto& z, auto&) { z.gameObject().setActive(true); }},
      {"child object", [](auto&, auto& c) { c.gameObject().setActive(false); },
       [](auto&, auto& c) { c.gameObject().setActive(true); }},
  };
  for (const Case& c : cases) {
    World w;
    Lines log;
    auto* zone = w.box("Zone", {0, 1, 0}, {2, 2, 2}, true);
    zone->gameObject().addComponent<TriggerLog>()->lines = &log;
    auto* child = w.mover("Child", {0, 0, 0});
    w.steps(1);
    EXPECT_EQ(log, Lines{"Zone.Enter:Child"}) << c.name;
    c.off(*zone, *child);
    w.steps(2);
    // The log has not been cleared, so the one old line also proves that nothing was added.
    EXPECT_EQ(log, Lines{"Zone.Enter:Child"}) << c.name << ": no exit, no stay while off";
    c.on(*zone, *child);
    // Cleared after switching on, so the Enter has to come from the step that follows.
    log.clear();
    w.steps(1);
    EXPECT_EQ(log, Lines{"Zone.Enter:Child"}) << c.name << ": switched on while overlapping";
  }
}

namespace {
// Reacts to a visitor by switching it off or destroying it, as pranks do.
class Snatcher : public engine::Component {
 public:
  bool destroy = false;
  int calls = 0;
  // Acts in the middle of the notifications, while other calls about the same visitor may still be
  // due.
  void onTriggerEnter(engine::Collider& other) override {
    ++calls;
    if (destroy) engine().destroy(&other.gameObject());
    else other.gameObject().setActive(false);
  }
};
}  // namespace

TEST(PhysicsTrigger, HandlersMaySwitchOffOrDestroyTheOtherSide) {
  for (bool destroy : {false, true}) {
    World w;
    Lines log;
    auto* zone = w.box("Zone", {0, 1, 0}, {2, 2, 2}, true);
    zone->gameObject().addComponent<engine::SphereCollider>()->setTrigger(true);  // a second pair with the same child
    // Added before the log, so that the child is already gone when the log's turn would come.
    auto* snatcher = zone->gameObject().addComponent<Snatcher>();
    snatcher->destroy = destroy;
    zone->gameObject().addComponent<TriggerLog>()->lines = &log;
    auto* child = w.mover("Child", {0, 0, 0});
    child->gameObject().addComponent<TriggerLog>()->lines = &log;
    // More than one step, so that a late Stay or Exit would be caught too.
    w.steps(3);
    // Once the child is gone nobody hears of it again: not the zone's later components, not the
    // second pair, not the child itself, and no exit follows.
    EXPECT_EQ(snatcher->calls, 1) << (destroy ? "destroyed" : "switched off");
    EXPECT_EQ(log, Lines{}) << (destroy ? "destroyed" : "switched off");
  }
}

TEST(PhysicsTrigger, AVolumeWithALayerNoticesOnlyCollidersOnIt) {
  // A walker whose body capsule surrounds a hip sphere on layer 9; the seat volume listens to
  // layer 9 only, a plain zone beside it to everything.
  World w;
  Lines log;
  auto* seat = w.box("Seat", {0, 0, 0}, {1, 1, 1}, true);
  seat->triggerLayer = 9;
  auto* zone = w.box("Zone", {0, 0, 0}, {1, 1, 1}, true);
  for (auto* o : {&seat->gameObject(), &zone->gameObject()}) o->addComponent<TriggerLog>()->lines = &log;
  auto* walker = w.mover("Body", {-10, 0, 0});
  auto* hip = w.object("Hip", {-10, 0, 0});
  hip->setParent(&walker->gameObject());
  hip->setLayer(9);
  auto* bone = hip->addComponent<engine::SphereCollider>();
  bone->setRadius(0.2f);
  bone->isKinematic = true;  // carried by the walker
  w.steps(1);
  // Only the walker is moved; the hip comes along as its child.
  walker->transform().setPosition({0, 0, 0});
  w.steps(1);
  // Sorted because this test is about who is told, not in which order. The body overlaps the seat
  // as well, so a missing layer check would add Seat.Enter:Body.
  std::sort(log.begin(), log.end());
  EXPECT_EQ(log, (Lines{"Seat.Enter:Hip", "Zone.Enter:Body", "Zone.Enter:Hip"}));
}
