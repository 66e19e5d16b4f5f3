// The object model's lifecycle, the frame, delayed calls and routines.
#include <gtest/gtest.h>

#include <algorithm>

#include "core_test_support.h"

using namespace coretest;
using engine::Engine;
using engine::SceneObject;

namespace {

class CoreLifecycle : public CoreFixture {
 protected:
  // A line that is missing fails the test and yields the journal's size, so an entry that never
  // happened sorts after those that did.
  std::size_t indexOf(const std::string& line) {
    auto it = std::find(journal().begin(), journal().end(), line);
    EXPECT_NE(it, journal().end()) << line << " never happened";
    return static_cast<std::size_t>(it - journal().begin());
  }
};

TEST_F(CoreLifecycle, LoadedSceneAwakesEverythingBeforeAnyStartWithExecutionOrderFirst) {
  load("Lifecycle");
  step(e);
  // The early type comes first although it stands third in the file.
  EXPECT_EQ(journal().front(), "early.awake");
  std::size_t lastAwake = 0, firstStart = journal().size();
  // Finds the last wake-up line and the first start line. If the first lies before the second, no
  // object was started while another was still waiting to wake.
  for (std::size_t i = 0; i < journal().size(); ++i) {
    const std::string& line = journal()[i];
    if (line.ends_with(".awake") || line.ends_with(".onEnable")) lastAwake = std::max(lastAwake, i);
    if (line.ends_with(".start")) firstStart = std::min(firstStart, i);
  }
  EXPECT_LT(lastAwake, firstStart);
  EXPECT_LT(indexOf("first.awake"), indexOf("crate.awake"));
  // Inactive objects wait, and awake the moment they are switched on.
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "sleeper.awake"), 0);
  journal().clear();
  EXPECT_EQ(e.find("Sleeper"), nullptr);
  SceneObject* sleeper = nullptr;
  // find() skips inactive objects, so the sleeper has to be picked out of the full object list.
  for (const auto& o : e.objects())
    if (o->name() == "Sleeper") sleeper = o.get();
  ASSERT_NE(sleeper, nullptr);
  sleeper->setActive(true);
  // Waking and enabling happen inside setActive, with no frame stepped. The start call waits for
  // the next frame and so becomes the third line.
  EXPECT_EQ(journal(), (std::vector<std::string>{"sleeper.awake", "sleeper.onEnable"}));
  step(e);
  EXPECT_EQ(journal()[2], "sleeper.start");
}

TEST_F(CoreLifecycle, TemplateCopiedMidFrameAwakesInsideTheCallAndStartsBeforeItsFirstUpdate) {
  load("Lifecycle");
  step(e);
  SceneObject* templ = nullptr;
  for (const auto& o : e.objects())
    if (o->name() == "Template") templ = o.get();
  ASSERT_NE(templ, nullptr);

  SceneObject* copy = e.instantiate(*templ);
  EXPECT_EQ(copy->name(), "Template(Clone)");
  // A copy of an inactive template is inactive too, so its fields can be changed before any of its
  // components wake.
  EXPECT_FALSE(copy->activeSelf());
  journal().clear();
  copy->setActive(true);
  // The parent is woken and enabled before its child is woken, one object at a time and not in two
  // passes over the tree.
  EXPECT_EQ(journal(), (std::vector<std::string>{"template.awake", "template.onEnable", "part.awake",
                                                  "part.onEnable"}));
  step(e);
  EXPECT_LT(indexOf("template.start"), indexOf("template.update"));
  // The copy comes last in the scene order and keeps the template's pose.
  EXPECT_EQ(e.objects().back()->name(), "Part");
  EXPECT_EQ(copy->transform().position(), engine::Vec3(1, 2, 3));
}

TEST_F(CoreLifecycle, InstancingPointsInternalReferencesAtTheCopies) {
  load("Lifecycle");
  SceneObject* templ = nullptr;
  for (const auto& o : e.objects())
    if (o->name() == "Template") templ = o.get();
  SceneObject* copy = e.instantiate(*templ);
  auto* rec = copy->getComponent<Recorder>();
  SceneObject* copiedPart = copy->findChild("Part");
  ASSERT_NE(copiedPart, nullptr);
  EXPECT_EQ(rec->label, "template");
  // References to something inside the copied tree must lead to the copy's own parts. Otherwise a
  // copy would act on its template.
  EXPECT_EQ(rec->target.get(), copiedPart);
  EXPECT_EQ(rec->partner.get(), copiedPart->getComponent<Recorder>());
  ASSERT_EQ(rec->targets.size(), 3u);
  EXPECT_EQ(rec->targets[0].get(), copy);
  EXPECT_EQ(rec->targets[1].get(), copiedPart);
  EXPECT_EQ(rec->targets[2].get(), e.find("First"));  // outside the subtree: unchanged
  EXPECT_EQ(copiedPart->getComponent<Recorder>()->target.get(), e.find("First"));
}

class Looper : public engine::Component {
 public:
  int steps = 0;
  bool switchOffSelf = false;
  engine::Routine loop() {
    for (;;) {
      // The count rises before the wait, so it equals the number of times the routine has run:
      // once at the start and once for each frame after it.
      ++steps;
      if (switchOffSelf) gameObject().setActive(false);
      co_await engine::nextFrame();
    }
  }
  // Writes the number of the frame in which the wait ended. The target belongs to the caller and
  // must outlive the routine.
  engine::Routine waitFor(double seconds, std::int64_t* resumedAt) {
    co_await engine::wait(seconds);
    *resumedAt = time().frameCount;
  }
};

TEST_F(CoreLifecycle, DeactivationStopsRoutinesAtTheirNextWaitAndRefusesNewOnes) {
  SceneObject* o = e.createObject("Looper");
  auto* looper = o->addComponent<Looper>();
  looper->startRoutine(looper->loop(), "loop");
  EXPECT_EQ(looper->steps, 1);  // runs at once up to its first wait
  step(e, 2);
  EXPECT_EQ(looper->steps, 3);
  o->setActive(false);
  step(e, 3);
  EXPECT_EQ(looper->steps, 3);
  o->setActive(true);
  step(e, 2);
  EXPECT_EQ(looper->steps, 3);  // stopped for good, not paused
  o->setActive(false);
  // Calling loop() just builds the routine. None of its body runs until it is started, so the
  // refused one leaves the count at 3 and the next one brings it to 4.
  EXPECT_FALSE(looper->startRoutine(looper->loop()));
  EXPECT_TRUE(e.log().contains("couldn't be started"));

  // A routine that switches off its own object finishes the step it is in, then ends.
  o->setActive(true);
  looper->switchOffSelf = true;
  looper->startRoutine(looper->loop());
  EXPECT_EQ(looper->steps, 4);
  EXPECT_EQ(e.scheduler().runningCount(), 0u);
}

TEST_F(CoreLifecycle, WaitResumesInTheFirstLaterFrameWithEnoughScaledTime) {
  auto* c = e.createObject("Waiter")->addComponent<Looper>();
  struct Case {
    double seconds;
    std::int64_t frames;
  };
  // With frames of 1/60 s, 0.02 s is more than one frame and ends in the second, while 0.05 s is
  // exactly three. Adding up frame times must not round such exact waits into an extra frame. A
  // wait of 0 still takes one frame.
  for (Case k : {Case{0.02, 2}, Case{0.0, 1}, Case{1.0 / 60.0, 1}, Case{0.05, 3}, Case{1.0, 60}}) {
    std::int64_t resumed = -1;
    std::int64_t startFrame = e.time().frameCount;
    c->startRoutine(c->waitFor(k.seconds, &resumed));
    // 70 frames outlast the longest wait of 60, so each routine has finished before resumed goes
    // out of scope.
    step(e, 70);
    EXPECT_EQ(resumed - startFrame, k.frames) << "wait(" << k.seconds << ")";
  }
}

TEST_F(CoreLifecycle, TimeScaleZeroFreezesWaitsDelayedCallsAndPhysicsStepsButNotUpdate) {
  SceneObject* o = e.createObject("Frozen");
  auto* rec = o->addComponent<Recorder>();
  rec->label = "r";
  auto* looper = o->addComponent<Looper>();
  std::int64_t resumed = -1;
  looper->startRoutine(looper->waitFor(0.1, &resumed));
  rec->invoke("Hit", 0.1f);
  step(e);
  e.time().timeScale = 0;
  // The one frame before the freeze gathered 1/60 s, less than a 0.02 s physics step. No
  // fixedUpdate line is lost here, and that time still counts towards the total checked at the
  // end.
  journal().clear();
  step(e, 30);
  EXPECT_EQ(journalWith(".update").size(), 30u);
  EXPECT_TRUE(journalWith(".fixedUpdate").empty());
  EXPECT_EQ(resumed, -1);
  EXPECT_EQ(rec->hits, 0);
  EXPECT_EQ(e.time().deltaTime, 0.0f);
  e.time().timeScale = 1;
  step(e, 10);
  EXPECT_NE(resumed, -1);
  EXPECT_EQ(rec->hits, 1);
  // 0.02 s steps of scaled time: 11 unfrozen frames of 1/60 s in all make 9 steps.
  EXPECT_EQ(journalWith(".fixedUpdate").size(), 9u);
}

TEST_F(CoreLifecycle, DelayedCallsFireOnInactiveObjectsReachOverridesAndDieWithTheScene) {
  load("Lifecycle");
  SceneObject* o = e.createObject("Loud");
  auto* loud = o->addComponent<LoudRecorder>();
  loud->invoke("Hit", 0.5f);
  o->setActive(false);
  // The delay of 0.5 s is 30 frames. After 29 the call must not have come, and after 31 it must
  // have.
  step(e, 29);
  EXPECT_EQ(loud->hits, 0);
  step(e, 2);
  EXPECT_EQ(loud->hits, 10);  // the override, on an inactive object

  auto* first = e.find("First")->getComponent<Recorder>();
  first->invoke("Hit", 1.0f);
  engine::Ref<Recorder> ref = first;
  e.loadScene("Next");
  step(e);
  EXPECT_EQ(e.sceneName(), "Next");
  EXPECT_FALSE(ref);  // the old scene's objects are gone and so is the call
  // The call was due after 60 frames. Stepping 90 shows that it was dropped with its component and
  // not merely late.
  step(e, 90);
  EXPECT_TRUE(journalWith(".Hit").empty());
}

TEST_F(CoreLifecycle, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesReferences) {
  SceneObject* o = e.createObject("Doomed");
  SceneObject* child = e.createObject("Child", o);
  auto* rec = child->addComponent<Recorder>();
  rec->label = "child";
  engine::Ref<SceneObject> refObject = o;
  engine::Ref<Recorder> refComponent = rec;
  step(e);
  e.destroy(o);
  // Between destroy() and the end of the frame, references still hold the object but searches no
  // longer return it.
  EXPECT_TRUE(refObject);  // still there until the frame ends
  EXPECT_EQ(e.find("Doomed"), nullptr);
  journal().clear();
  step(e);
  EXPECT_FALSE(refObject);
  EXPECT_FALSE(refComponent);
  // Destroying the parent takes the child with it, and its component is disabled before it is
  // destroyed.
  EXPECT_EQ(journal(), (std::vector<std::string>{"child.onDisable", "child.onDestroy"}));
}

TEST_F(CoreLifecycle, SurvivorsComeFirstAfterASceneSwitch) {
  load("Lifecycle");
  SceneObject* keeper = e.createObject("Keeper");
  e.dontDestroyOnLoad(keeper);
  e.loadScene("Lifecycle");
  e.loadScene("Next");  // the last request of the frame wins
  step(e);
  ASSERT_EQ(e.sceneName(), "Next");
  // The keeper was created after the scene's own objects, yet it comes before the new scene's
  // objects.
  EXPECT_EQ(e.objects().front()->name(), "Keeper");
  EXPECT_NE(e.find("NextRoot"), nullptr);
  // A scene that cannot be loaded leaves the current one running and puts its name in the log.
  e.loadScene("NoSuchScene");
  step(e);
  EXPECT_EQ(e.sceneName(), "Next");
  EXPECT_TRUE(e.log().contains("NoSuchScene"));
}

TEST_F(CoreLifecycle, AsyncLoadShowsNinetyPercentForAFrameBeforeSwitching) {
  load("Lifecycle");
  auto load = e.loadSceneAsync("Next");
  std::vector<float> seen;
  // The limit of 20 frames ends the loop if the load never finishes, so the check below fails and
  // the test does not hang.
  while (!load->isDone && seen.size() < 20) {
    seen.push_back(load->progress);
    step(e);
  }
  ASSERT_TRUE(load->isDone);
  EXPECT_EQ(e.sceneName(), "Next");
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  // Progress is read once before each frame, so a single 0.9 means that value was visible for
  // exactly one frame.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 0.9f), 1);
  EXPECT_TRUE(e.loadSceneAsync("Missing")->failed);
}

TEST_F(CoreLifecycle, FindingSeesActiveObjectsInSceneOrder) {
  SceneObject* a = e.createObject("A");
  a->setTag("Enemy");
  SceneObject* b = e.createObject("B");
  b->setTag("Enemy");
  SceneObject* c = e.createObject("C", b);
  c->setTag("Enemy");
  EXPECT_EQ(e.findWithTag("Enemy"), a);
  a->setActive(false);
  EXPECT_EQ(e.findWithTag("Enemy"), b);
  b->setActive(false);
  EXPECT_TRUE(e.findAllWithTag("Enemy").empty());  // the child is inactive in the hierarchy
  b->setActive(true);
  // The parent comes before its child, and a is left out because it is still switched off.
  EXPECT_EQ(e.findAllWithTag("Enemy"), (std::vector<SceneObject*>{b, c}));
  EXPECT_EQ(e.find("B/C"), c);
  c->addComponent<Recorder>();
  EXPECT_EQ(e.findObjectOfType<Recorder>(), c->getComponent<Recorder>());
}

}  // namespace
