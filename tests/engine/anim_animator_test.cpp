// Animators: parameters and transitions, triggers, animation events, switching off, root motion,
// controller swaps, poses and controller data errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneLoader.h"

namespace {

using engine::Animator;

// Counts the animation event "Step" it receives.
class StepCounter : public engine::Component {
 public:
  int steps = 0;
  void Step() { ++steps; }
  static void describe(engine::TypeBuilder<StepCounter>& t) { t.op("Step", &StepCounter::Step); }
};

engine::EngineOptions fixtures() {
  engine::EngineOptions o;
  o.assetDir = PRANKHOUSE_TEST_FIXTURES "/anim";
  o.strictScenes = true;
  return o;
}

class Animation : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::registerAnimationTypes(e.types());
    e.types().add<StepCounter>("StepCounter");
    engine::SceneReport report;
    ASSERT_TRUE(e.loadSceneNow("Adult", report)) << report.text();
    mom = e.find("Mom");
    anim = mom->getComponent<Animator>();
    ASSERT_NE(anim, nullptr);
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) e.frame(1.0f / 60.0f);
  }
  int steps() const {
    int total = 0;
    for (StepCounter* c : mom->getComponents<StepCounter>()) total += c->steps;
    return total;
  }
  engine::Quat local(const char* bone) const { return mom->findChild(std::string("Model/") + bone)->transform().localRotation(); }

  engine::Engine e{fixtures()};
  engine::SceneObject* mom = nullptr;
  Animator* anim = nullptr;
};

TEST_F(Animation, ParametersDriveTheStateChanges) {
  struct Step {
    std::function<void(Animator&)> set;
    const char* state;
  };
  const Step steps[] = {
      {[](Animator&) {}, "Idle"},
      {[](Animator& a) { a.setInteger("State", 1); }, "Walk"},           // any state, int equals
      {[](Animator& a) { a.setInteger("State", 2); }, "Run"},            // any state wins over Walk's own
      {[](Animator& a) { a.setInteger("State", 0); }, "Idle"},           // two conditions, both hold
      {[](Animator& a) { a.setBool("Sit", true); }, "Sit"},              // bool true
      {[](Animator& a) { a.setBool("Sit", false); }, "Idle"},            // bool false
      {[](Animator& a) { a.setFloat("Excitement", 6); }, "Run"},         // float greater
      {[](Animator& a) { a.setFloat("Excitement", 5); }, "Run"},         // not less than 5: stays
      {[](Animator& a) { a.setFloat("Excitement", 4.5f); }, "Idle"},     // float less
      {[](Animator& a) { a.setFloat("State", 1); }, "Idle"},             // wrong type: logged, ignored
  };
  for (const Step& s : steps) {
    s.set(*anim);
    step();
    EXPECT_EQ(anim->currentStateName(), s.state);
  }
  EXPECT_TRUE(e.log().contains("cannot set \"State\": it is an int, not a float"));
  anim->setInteger("Stat", 1);
  EXPECT_TRUE(e.log().contains("no such parameter (did you mean \"State\"?)"));
}

TEST_F(Animation, ATriggerIsConsumedByTheTransitionThatUsesIt) {
  anim->setTrigger("Hit");
  step();
  EXPECT_EQ(anim->currentStateName(), "Yell");
  step(30);
  EXPECT_EQ(anim->currentStateName(), "Yell");  // not entered again: the time goes on
  EXPECT_GT(anim->normalizedTime(), 0.45f);
  step(31);  // the clip plays once, then its exit time leads back
  EXPECT_EQ(anim->currentStateName(), "Idle");
  step(60);
  EXPECT_EQ(anim->currentStateName(), "Idle");
  // Idle's event at 0 s has been due twice; that nothing answers it is said once.
  EXPECT_EQ(e.log().count("no component answers the animation event \"Breathe\" of state \"Idle\""), 1);

  anim->setTrigger("Hit");
  anim->resetTrigger("Hit");
  step();
  EXPECT_EQ(anim->currentStateName(), "Idle");
}

TEST_F(Animation, EventsCallTheirOperationOnEveryComponentOfTheObjectWhileTimeMoves) {
  anim->setInteger("State", 1);  // Walk: a 1 s loop with "Step" at 0.25 s
  step(126);                      // 2.1 s in the state: steps at 0.25 and 1.25
  EXPECT_EQ(steps(), 2 * 2);

  struct Pause {
    const char* what;
    std::function<void()> stop, go;
  };
  const Pause pauses[] = {
      {"speed 0", [&] { anim->speed = 0; }, [&] { anim->speed = 1; }},
      {"switched off", [&] { anim->setEnabled(false); }, [&] { anim->setEnabled(true); }},
      {"object inactive", [&] { mom->setActive(false); }, [&] { mom->setActive(true); }},
      {"time scale 0", [&] { e.time().timeScale = 0; }, [&] { e.time().timeScale = 1; }},
  };
  for (const Pause& p : pauses) {
    SCOPED_TRACE(p.what);
    int before = steps();
    float at = anim->normalizedTime();
    p.stop();
    step(120);
    EXPECT_EQ(steps(), before);
    p.go();
    EXPECT_FLOAT_EQ(anim->normalizedTime(), at);
    step(60);  // one more run of the clip: one more step on each counter
    EXPECT_EQ(steps(), before + 2);
  }
}

TEST_F(Animation, ParametersAndStateSurviveSwitchingOffAndOn) {
  anim->setInteger("State", 2);
  anim->setBool("Sit", true);
  anim->setFloat("Excitement", 3.5f);
  step();
  anim->setEnabled(false);
  step(10);
  anim->setEnabled(true);
  step();
  EXPECT_EQ(anim->getInteger("State"), 2);
  EXPECT_TRUE(anim->getBool("Sit"));
  EXPECT_FLOAT_EQ(anim->getFloat("Excitement"), 3.5f);
  EXPECT_EQ(anim->currentStateName(), "Run");
}

TEST_F(Animation, RootMotionMovesTheObjectOnlyWhenSwitchedOn) {
  mom->transform().setEulerAngles({0, 90, 0});  // facing +x
  anim->setInteger("State", 1);                 // Walk moves 1.5 m/s forward
  step(60);
  EXPECT_EQ(mom->transform().position(), engine::Vec3::zero());
  anim->applyRootMotion = true;
  step(60);
  engine::Vec3 p = mom->transform().position();
  EXPECT_NEAR(p.x, 1.5f, 1e-3f);
  EXPECT_NEAR(p.z, 0, 1e-3f);
}

TEST_F(Animation, SwappingTheControllerStartsItsDefaultStateAndKeepsMatchingParameters) {
  anim->setInteger("State", 2);
  anim->setBool("Sit", true);
  step();
  engine::SceneReport report;
  engine::AnimatorControllerRef child = engine::loadAnimatorController(e, "Child", report);
  ASSERT_TRUE(child) << report.text();
  anim->setController(child);
  EXPECT_EQ(anim->runtimeAnimatorController(), child);
  EXPECT_EQ(anim->currentStateName(), "Crawl");
  EXPECT_EQ(anim->getInteger("State"), 2);      // same name and type: kept
  EXPECT_FLOAT_EQ(anim->getFloat("Sit"), 2.5f);  // another type: its own default
  EXPECT_FALSE(anim->hasParameter("Hit"));
}

TEST_F(Animation, StatesPoseTheModelAndCrossFade) {
  engine::Quat rest = local("LeftLeg");
  auto height = [&](const char* bone) { return mom->findChild(std::string("Model/") + bone)->transform().localPosition().y; };
  const float hip = height("LeftLeg"), body = height("Body");
  anim->setInteger("State", 1);
  step(15);  // a quarter of the walk cycle: legs at full swing
  float walking = engine::Quat::angle(rest, local("LeftLeg"));
  EXPECT_GT(walking, 15.0f);
  anim->setInteger("State", 0);
  anim->setBool("Sit", true);
  step(2);  // Walk -> Idle, then Idle -> Sit, fading in over 0.25 s
  EXPECT_EQ(anim->currentStateName(), "Sit");
  EXPECT_TRUE(anim->isInTransition());
  step(30);
  EXPECT_FALSE(anim->isInTransition());
  EXPECT_NEAR(engine::Quat::angle(rest, local("LeftLeg")), 58, 1);
  // seated, the legs come down with the body: they hang from its hips, not in the air before it
  EXPECT_NEAR(hip - height("LeftLeg"), body - height("Body"), 1e-4f);
  EXPECT_GT(hip - height("LeftLeg"), 0.4f);

  // Every pose in the table looks different from every other.
  const auto& names = engine::poseNames();
  for (std::size_t i = 0; i < names.size(); ++i)
    for (std::size_t j = i + 1; j < names.size(); ++j) {
      engine::Pose a, b;
      engine::evaluatePose(static_cast<int>(i), 0.3f, 0.3f, a);
      engine::evaluatePose(static_cast<int>(j), 0.3f, 0.3f, b);
      float difference = 0;
      for (int k = 0; k < engine::kBoneCount; ++k)
        difference += (a[k].euler - b[k].euler).length() + 100 * (a[k].offset - b[k].offset).length();
      EXPECT_GT(difference, 5.0f) << names[i] << " and " << names[j];
    }
}

TEST(AnimationFiles, AnOverflowingNumberIsReportedNotFatal) {
  const std::string assets = ::testing::TempDir() + "/animator_overflow";
  std::filesystem::create_directories(assets + "/animators");
  std::ofstream(assets + "/animators/Overflow.json") << R"({"parameters": [], "states": [{"speed": 1e400}]})";
  engine::EngineOptions options;
  options.assetDir = assets;
  engine::Engine e(options);
  engine::SceneReport report;
  EXPECT_FALSE(engine::loadAnimatorController(e, "Overflow", report));
  EXPECT_NE(report.text().find("animators/Overflow.json: not valid JSON at line 1, column 41: a number out of range"),
            std::string::npos)
      << report.text();
  std::filesystem::remove_all(assets);
}

TEST_F(Animation, BadControllerDataIsReportedByFileAndPath) {
  engine::SceneReport report;
  EXPECT_FALSE(engine::loadAnimatorController(e, "Broken", report));
  struct Expected {
    const char* where;
    const char* says;
  };
  const Expected expected[] = {
      {"/parameters/1/type", "must be int, float, bool or trigger"},
      {"/states/0/lop", "unknown key \"lop\" (did you mean \"loop\"?)"},
      {"/states/1/pose", "unknown pose \"wlak\" (did you mean \"walk\"?)"},
      {"/states/1/events/0/time", "past the end of the clip"},
      {"/states/1/transitions/0/to", "no state named \"Rnu\""},
      {"/states/1/transitions/1/conditions/0/param", "no parameter named \"Stat\" (did you mean \"State\"?)"},
      {"/states/1/transitions/2/conditions/0/mode", "does not apply to parameter \"State\""},
      {"/states/1/transitions/3/conditions/0/value", "whole number"},
      {"/states/1/transitions/4", "needs conditions or an exit time"},
  };
  for (const Expected& x : expected) {
    bool found = false;
    for (const engine::SceneIssue& issue : report.issues)
      if (issue.where == x.where && issue.message.find(x.says) != std::string::npos) {
        found = true;
        EXPECT_EQ(issue.file, "animators/Broken.json");
      }
    EXPECT_TRUE(found) << x.where << " should say " << x.says << "\n" << report.text();
  }
  EXPECT_EQ(report.issues.size(), std::size(expected)) << report.text();

  // A scene naming it (or writing a bad controller in place) does not load, and says where.
  engine::SceneReport scene;
  EXPECT_FALSE(e.loadSceneNow("BrokenController", scene));
  std::string text = scene.text();
  EXPECT_NE(text.find("scenes/BrokenController.json: /objects/0/components/0/controller"), std::string::npos) << text;
  EXPECT_NE(text.find("animators/Broken.json at /states/1/pose"), std::string::npos) << text;
  EXPECT_NE(text.find("/objects/1/components/0/controller/states/0/pose"), std::string::npos) << text;
  EXPECT_NE(e.find("Mom"), nullptr);  // the loaded scene stays
}

}  // namespace
