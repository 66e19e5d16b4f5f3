// Object-model rules under stress: routines of doomed objects, survivors across scene switches,
// the teardown of the old scene, events with destroyed subscribers, transform versions and the
// Euler read-back at the end of its range.
#include <gtest/gtest.h>

#include <set>

#include "core_test_support.h"
#include "engine/core/Event.h"

using namespace coretest;
using engine::Engine;
using engine::SceneObject;

namespace {

class CoreRules : public CoreFixture {};

// Counts, outside itself, how often each of its waits resumes.
struct Resumes {
  int frame = 0, endOfFrame = 0, seconds = 0;
};
class Waiter : public engine::Component {
 public:
  Resumes* resumes = nullptr;
  engine::Routine nextFrames() {
    for (;;) {
      co_await engine::nextFrame();
      ++resumes->frame;
    }
  }
  engine::Routine endsOfFrames() {
    for (;;) {
      co_await engine::endOfFrame();
      ++resumes->endOfFrame;
    }
  }
  engine::Routine seconds() {
    for (;;) {
      co_await engine::wait(0);
      ++resumes->seconds;
    }
  }
};

// Destroys an object or a component in its update, before that frame's routines run.
class Destroyer : public engine::Component {
 public:
  engine::Ref<SceneObject> victim;
  engine::Ref<Component> victimComponent;
  void update() override {
    if (victim) engine().destroy(victim.get());
    if (victimComponent) engine().destroy(victimComponent.get());
    victim = nullptr;
    victimComponent = nullptr;
  }
};

TEST_F(CoreRules, RoutinesOfAnObjectMarkedForDestructionNeverResume) {
  for (bool wholeObject : {true, false}) {
    Resumes resumes;
    SceneObject* doomed = e.createObject("Doomed");
    auto* waiter = doomed->addComponent<Waiter>();
    waiter->resumes = &resumes;
    waiter->startRoutine(waiter->nextFrames());
    waiter->startRoutine(waiter->endsOfFrames());
    waiter->startRoutine(waiter->seconds());
    step(e);
    ASSERT_EQ(resumes.frame, 1);
    ASSERT_EQ(resumes.endOfFrame, 1);
    ASSERT_EQ(resumes.seconds, 1);
    auto* killer = e.createObject("Killer")->addComponent<Destroyer>();
    if (wholeObject) killer->victim = doomed;
    else killer->victimComponent = waiter;
    step(e);  // destroyed in update: the waits later in this frame must not resume
    EXPECT_EQ(resumes.frame, 1) << (wholeObject ? "object" : "component");
    EXPECT_EQ(resumes.endOfFrame, 1);
    EXPECT_EQ(resumes.seconds, 1);
    EXPECT_EQ(e.scheduler().runningCount(), 0u);
    step(e, 2);
    EXPECT_EQ(resumes.frame, 1);
  }
}

TEST_F(CoreRules, ASurvivorsDelayedDestroyOutlivesASceneSwitch) {
  load("Lifecycle");
  SceneObject* fader = e.createObject("Fader");
  e.dontDestroyOnLoad(fader);
  engine::Ref<SceneObject> ref = fader;
  e.destroy(fader, 0.5f);
  e.loadScene("Next");
  step(e);
  ASSERT_EQ(e.sceneName(), "Next");
  EXPECT_TRUE(ref);  // survived the switch, its delayed destroy still due
  step(e, 40);
  EXPECT_FALSE(ref);
}

// In the old scene: looks for the new scene's root while going, and leaves litter behind.
class Leaver : public engine::Component {
 public:
  static inline bool sawNewScene = false;
  static inline bool markLitter = false;
  void onDisable() override {
    sawNewScene = sawNewScene || engine().find("NextRoot") != nullptr;
    engine().createObject("DisableLitter");
  }
  void onDestroy() override {
    sawNewScene = sawNewScene || engine().find("NextRoot") != nullptr;
    SceneObject* litter = engine().createObject("DestroyLitter");
    if (markLitter) engine().dontDestroyOnLoad(litter);
  }
};

TEST_F(CoreRules, TheOldSceneIsTornDownBeforeTheNewOneAndLeavesNothingBehind) {
  load("Lifecycle");
  Leaver::sawNewScene = false;
  Leaver::markLitter = false;
  e.createObject("Leaving")->addComponent<Leaver>();
  e.loadScene("Next");
  step(e);
  ASSERT_EQ(e.sceneName(), "Next");
  EXPECT_FALSE(Leaver::sawNewScene);
  EXPECT_EQ(e.find("DisableLitter"), nullptr);
  EXPECT_EQ(e.find("DestroyLitter"), nullptr);
  EXPECT_NE(e.find("NextRoot"), nullptr);
  // The new scene's components still wake as usual, and only once.
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "next.awake"), 1);

  // What the old scene marks to survive does.
  Leaver::markLitter = true;
  e.createObject("Leaving")->addComponent<Leaver>();
  e.loadScene("Lifecycle");
  step(e);
  EXPECT_NE(e.find("DestroyLitter"), nullptr);
  EXPECT_EQ(e.find("DisableLitter"), nullptr);
}

TEST_F(CoreRules, DontDestroyOnLoadMovesTheObjectToTheFrontOfTheSceneOrder) {
  SceneObject* a = e.createObject("A");
  SceneObject* b = e.createObject("B");
  SceneObject* bChild = e.createObject("BChild", b);
  SceneObject* c = e.createObject("C");
  for (SceneObject* o : {a, bChild, c}) o->setTag("Enemy");
  b->setTag("Enemy");
  e.dontDestroyOnLoad(c);
  e.dontDestroyOnLoad(b);
  // Survivors first, in the order they were marked, a survivor's children with it.
  EXPECT_EQ(e.findWithTag("Enemy"), c);
  EXPECT_EQ(e.findAllWithTag("Enemy"), (std::vector<SceneObject*>{c, b, bChild, a}));
  EXPECT_EQ(e.objects().front().get(), c);
}

TEST_F(CoreRules, FindingByTypeKeepsSceneOrderAsComponentsComeAndGo) {
  SceneObject* a = e.createObject("A");
  SceneObject* b = e.createObject("B");
  auto* onB = b->addComponent<Recorder>();
  ASSERT_EQ(e.findObjectsOfType<Recorder>(), (std::vector<Recorder*>{onB}));  // starts the list
  // Added later to an earlier object, derived types too, and a survivor moved to the front.
  auto* onA = a->addComponent<LoudRecorder>();
  SceneObject* c = e.createObject("C");
  auto* onC = c->addComponent<EarlyRecorder>();
  EXPECT_EQ(e.findObjectsOfType<Recorder>(), (std::vector<Recorder*>{onA, onB, onC}));
  e.dontDestroyOnLoad(c);
  EXPECT_EQ(e.findObjectsOfType<Recorder>(), (std::vector<Recorder*>{onC, onA, onB}));
  EXPECT_EQ(e.findObjectOfType<LoudRecorder>(), onA);
  // Inactive and doomed ones are not found; destroyed ones leave the list.
  a->setActive(false);
  e.destroy(onB);
  EXPECT_EQ(e.findObjectsOfType<Recorder>(), (std::vector<Recorder*>{onC}));
  step(e);
  a->setActive(true);
  EXPECT_EQ(e.findObjectsOfType<Recorder>(), (std::vector<Recorder*>{onC, onA}));
  e.destroy(a);
  step(e);
  EXPECT_EQ(e.findObjectOfType<LoudRecorder>(), nullptr);
}

// Per-frame hooks are called only on types that have them, however they are declared.
class PrivateTicker : public engine::Component {
 public:
  int ticks = 0, lateTicks = 0;

 private:
  void update() override { ++ticks; }
  void lateUpdate() override { ++lateTicks; }
};
class InheritedTicker : public PrivateTicker {};
class Still : public engine::Component {
 public:
  bool started = false;
  void start() override { started = true; }
};

TEST_F(CoreRules, FrameHooksReachEveryTypeThatHasThemAndStartReachesTheRest) {
  e.types().add<PrivateTicker>("PrivateTicker");
  e.types().add<InheritedTicker>("InheritedTicker");
  e.types().add<Still>("Still");
  EXPECT_EQ(e.types().find<Still>()->frameHooks, 0);
  EXPECT_EQ(e.types().find<InheritedTicker>()->frameHooks, engine::HookUpdate | engine::HookLateUpdate);
  SceneObject* o = e.createObject("O");
  auto* a = o->addComponent<PrivateTicker>();
  auto* b = o->addComponent<InheritedTicker>();
  auto* still = o->addComponent<Still>();
  step(e, 3);
  EXPECT_EQ(a->ticks, 3);
  EXPECT_EQ(b->lateTicks, 3);
  EXPECT_TRUE(still->started);
  // Enabled again in the middle of a frame, before it ever started: it starts in that frame.
  auto* late = e.createObject("Late")->addComponent<Still>();
  late->setEnabled(false);
  step(e);
  EXPECT_FALSE(late->started);
  late->setEnabled(true);
  step(e);
  EXPECT_TRUE(late->started);
}

// Switches an object on in its start.
class Waker : public engine::Component {
 public:
  engine::Ref<SceneObject> sleeper;
  void start() override {
    if (sleeper) sleeper->setActive(true);
  }
};

TEST_F(CoreRules, AComponentWokenDuringAPassStartsWhereThatPassReachesIt) {
  auto* waker = e.createObject("First")->addComponent<Waker>();
  SceneObject* sleeper = e.createObject("Sleeper");
  sleeper->setActive(false);
  sleeper->addComponent<Recorder>()->label = "sleeper";
  e.createObject("Last")->addComponent<Recorder>()->label = "last";
  waker->sleeper = sleeper;
  step(e);
  std::vector<std::string> starts = journalWith(".start");
  EXPECT_EQ(starts, (std::vector<std::string>{"sleeper.start", "last.start"}));
}

// Subscribes to an event with a member function.
class Listener : public engine::Component {
 public:
  int heard = 0;
  void hear() { ++heard; }
};

TEST_F(CoreRules, EventsSkipAndDropDestroyedSubscribers) {
  engine::Event event;
  auto* stays = e.createObject("Stays")->addComponent<Listener>();
  auto* goes = e.createObject("Goes")->addComponent<Listener>();
  event.add(stays, &Listener::hear);
  event.add(goes, &Listener::hear);
  event.raise();
  e.destroy(&goes->gameObject());
  step(e);  // gone for good: a raise must not touch it
  EXPECT_EQ(event.size(), 1u);
  event.raise();
  EXPECT_EQ(stays->heard, 2);
  // A new subscriber that happens to get the dead one's address is a subscriber of its own.
  auto* fresh = e.createObject("Fresh")->addComponent<Listener>();
  event.add(fresh, &Listener::hear);
  event.raise();
  EXPECT_EQ(fresh->heard, 1);
  EXPECT_EQ(stays->heard, 3);
}

TEST_F(CoreRules, TransformVersionsNeverRepeatAcrossReparenting) {
  // Under the old sum of counters these two parents, written 3 and 1 times, gave the child the
  // same version after moving it from one to the other with one write of its own.
  SceneObject* p = e.createObject("P");
  SceneObject* q = e.createObject("Q");
  SceneObject* child = e.createObject("Child", p);
  for (int i = 0; i < 3; ++i) p->transform().setLocalPosition({float(i), 0, 0});
  q->transform().setLocalPosition({0, 0, 5});
  std::set<std::uint64_t> seen{child->transform().version()};
  auto expectNew = [&](const char* what) {
    EXPECT_TRUE(seen.insert(child->transform().version()).second) << what;
  };
  child->setParent(q, false);
  expectNew("moved to Q");
  child->transform().setLocalPosition({0, 1, 0});
  expectNew("written");
  child->setParent(p, false);
  expectNew("back to P");
  p->transform().setLocalPosition({9, 9, 9});
  expectNew("P moved");
  child->setParent(nullptr, true);
  expectNew("to the root");
}

TEST(EulerReadBack, AnglesAtTheEndOfTheRangeReadBackExactly) {
  using engine::Quat;
  using engine::Vec3;
  struct Case {
    Vec3 in, out;
  };
  for (Case c : {Case{{0, 180, 0}, {0, 180, 0}}, Case{{0, -180, 0}, {0, 180, 0}}, Case{{0, 540, 0}, {0, 180, 0}},
                 Case{{0, 0, 180}, {0, 0, 180}}, Case{{0, 179.5f, 0}, {0, 179.5f, 0}},
                 Case{{0, -179.5f, 0}, {0, -179.5f, 0}}, Case{{10, 180, 0}, {10, 180, 0}}}) {
    Vec3 e = Quat::euler(c.in).eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GT(e[i], -180.0f) << c.in.x << "," << c.in.y << "," << c.in.z;
      EXPECT_LE(e[i], 180.0f);
      EXPECT_NEAR(e[i], c.out[i], 2e-3f) << "axis " << i << " of " << c.in.x << "," << c.in.y << "," << c.in.z;
    }
    if (c.out.y == 180) {
      EXPECT_EQ(e.y, 180.0f);
    }
    if (c.out.z == 180) {
      EXPECT_EQ(e.z, 180.0f);
    }
  }
}

}  // namespace
