// Tweens: timing and completion, replacement, time scale, loops and long rotations.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/AuthoredTween.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Axis;
using engine::Ease;
using engine::LoopMode;
using engine::Space;
using engine::Vec3;

// Counts the completion operation it receives.
class Finisher : public engine::Component {
 public:
  int done = 0;
  void Done() { ++done; }
  // Ties the string "Done" to the method, which is how onComplete("Done") finds it on the tweened
  // object. A name that no component answers is logged instead, as the misspelt "Dnoe" further
  // down checks.
  static void describe(engine::TypeBuilder<Finisher>& t) { t.op("Done", &Finisher::Done); }
};

class Tweens : public ::testing::Test {
 protected:
  void SetUp() override {
    e.types().add<Finisher>("Finisher");
    engine::installTweens(e);
    box = e.createObject("Box");
    finisher = box->addComponent<Finisher>();
  }
  engine::Tweens& tw() { return engine::tweens(e); }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) e.frame(1.0f / 60.0f);
  }
  // Frames of 1/60 s until the box's finisher hears "Done" (or `limit` frames pass).
  int framesUntilDone(int limit = 1000) {
    // Counting from 1 makes the result the number of frames run, including the one that completed:
    // a tween of 0.5 s gives 30. The finisher's count must be 0 on entry, or the first frame is
    // returned.
    for (int f = 1; f <= limit; ++f) {
      step();
      if (finisher->done) return f;
    }
    // No case expects -1, so a tween that never completes fails the comparison instead of hanging
    // the test.
    return -1;
  }

  engine::Engine e{engine::EngineOptions{}};
  engine::SceneObject* box = nullptr;
  Finisher* finisher = nullptr;
};

TEST_F(Tweens, ReachesItsTargetExactlyAtItsEndTimeAndCompletesOnce) {
  struct Case {
    const char* what;
    std::function<engine::TweenHandle(engine::Tweens&, engine::SceneObject&)> start;
    // Delay plus running time, times 60: 0.25 s + 0.5 s gives 45, a way of 4 at speed 2 takes 2 s
    // and gives 120, and three runs of 0.5 s give 90.
    int endFrame;  // at 60 fps
    Vec3 end;
  };
  const Case cases[] = {
      {"half a second", [](auto& t, auto& o) { return t.move(o, {3, 0, 0}, 0.5f); }, 30, {3, 0, 0}},
      {"after a delay", [](auto& t, auto& o) { return t.move(o, {3, 0, 0}, 0.5f).delay(0.25f); }, 45, {3, 0, 0}},
      {"at a speed", [](auto& t, auto& o) { return t.moveY(o, 4, 2).speedBased(); }, 120, {0, 4, 0}},
      {"three runs", [](auto& t, auto& o) { return t.moveZ(o, 1, 0.5f).loops(3); }, 90, {0, 0, 1}},
      {"local, another ease",
       [](auto& t, auto& o) { return t.move(o, {1, 1, 1}, 0.5f, Space::Local).ease(Ease::OutBounce); }, 30, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each tween sets out from where the box stands, and the speed-based case needs its full
    // distance of 4 to last 120 frames.
    box->transform().setLocalPosition({});
    finisher->done = 0;
    int callbacks = 0;
    // The named operation and the callable do not replace each other; both are expected to run,
    // once each.
    c.start(tw(), *box).onComplete("Done").onComplete([&] { ++callbacks; });
    EXPECT_EQ(framesUntilDone(), c.endFrame);
    EXPECT_EQ(box->transform().localPosition(), c.end);
    // Another half second of frames would reveal a completion that fires again or a tween that
    // stays in the playing list.
    step(30);
    EXPECT_EQ(finisher->done, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(tw().playingCount(), 0);
  }
}

TEST_F(Tweens, DefaultEaseShapesTheWay) {
  tw().moveX(*box, 10, 1);
  step(30);
  // Takes the engine's own clock rather than a literal 0.5, since thirty added float steps need
  // not sum to it exactly. The tween lasts 1 s, so the time is also the fraction done.
  float expected = 10 * engine::evaluateEase(engine::kDefaultEase, static_cast<float>(e.time().time));
  EXPECT_NEAR(box->transform().position().x, expected, 1e-3f);
  EXPECT_GT(expected, 5.0f);  // an ease-out: past halfway at half time
}

TEST_F(Tweens, EveryEaseStartsAtZeroAndEndsAtOne) {
  // Walks the enum by number, which relies on its values running from 0 without gaps and on
  // OutElastic being the last; an ease added after it would not be covered.
  for (int i = 0; i <= static_cast<int>(Ease::OutElastic); ++i) {
    auto ease = static_cast<Ease>(i);
    EXPECT_FLOAT_EQ(engine::evaluateEase(ease, 0), 0) << i;
    EXPECT_NEAR(engine::evaluateEase(ease, 1), 1, 1e-6f) << i;
  }
}

TEST_F(Tweens, ANewTweenOfTheSamePropertyReplacesTheRunningOneWithoutItsCompletion) {
  struct Case {
    const char* what;
    std::function<engine::TweenHandle(engine::Tweens&, engine::SceneObject&)> first, second;
    // True where both tweens write a common part of the transform: move covers Y, so moveY ends
    // it, while moveX and moveY touch different axes and run side by side.
    bool replaces;
  };
  const Case cases[] = {
      {"move then move", [](auto& t, auto& o) { return t.move(o, {1, 0, 0}, 1); },
       [](auto& t, auto& o) { return t.move(o, {0, 2, 0}, 1); }, true},
      {"world then local position", [](auto& t, auto& o) { return t.move(o, {1, 0, 0}, 1); },
       [](auto& t, auto& o) { return t.move(o, {0, 2, 0}, 1, Space::Local); }, true},
      {"move then moveY", [](auto& t, auto& o) { return t.move(o, {1, 0, 0}, 1); },
       [](auto& t, auto& o) { return t.moveY(o, 2, 1); }, true},
      {"moveX then moveY", [](auto& t, auto& o) { return t.moveX(o, 1, 1); },
       [](auto& t, auto& o) { return t.moveY(o, 2, 1); }, false},
      {"rotate then rotate one axis", [](auto& t, auto& o) { return t.rotate(o, Vec3{0, 90, 0}, 1); },
       [](auto& t, auto& o) { return t.rotateAxis(o, Axis::X, 30, 1); }, true},
      {"move then scale", [](auto& t, auto& o) { return t.move(o, {1, 0, 0}, 1); },
       [](auto& t, auto& o) { return t.scale(o, {2, 2, 2}, 1); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh object with its own finisher keeps tweens and counts of earlier cases out of this
    // one.
    engine::SceneObject* o = e.createObject(c.what);
    auto* f = o->addComponent<Finisher>();
    engine::TweenHandle first = c.first(tw(), *o).onComplete("Done");
    step(10);
    // The second tween gets no completion, so the finisher's count speaks for the first one alone.
    engine::TweenHandle second = c.second(tw(), *o);
    EXPECT_EQ(first.isPlaying(), !c.replaces);
    EXPECT_TRUE(second.isPlaying());
    // With the 10 frames before, this is frame 80: past the first tween's end at 60 and the
    // second's at 70. A first tween that was still alive would have reported by now.
    step(70);
    EXPECT_EQ(f->done, c.replaces ? 0 : 1);
  }
}

TEST_F(Tweens, TimeScaleZeroFreezesTweensButNotUnscaledOnes) {
  engine::SceneObject* other = e.createObject("Other");
  tw().moveX(*box, 1, 1).ease(Ease::Linear);
  tw().moveX(*other, 1, 1).ease(Ease::Linear).unscaled();
  step(30);
  // Both are halfway here. The next 30 frames take the unscaled one to its end while the other
  // stands still, and 30 more at scale 1 finish that one.
  e.time().timeScale = 0;
  float frozenAt = box->transform().position().x;
  step(30);
  EXPECT_EQ(box->transform().position().x, frozenAt);
  EXPECT_EQ(other->transform().position().x, 1.0f);
  e.time().timeScale = 1;
  step(30);
  EXPECT_EQ(box->transform().position().x, 1.0f);
}

TEST_F(Tweens, YoyoPlaysEverySecondRunBackwards) {
  // Two runs of 1 s: x is 1 at frame 60, 0.5 on the way back at frame 90 and 0 at frame 120. The
  // completion belongs to the whole loop, not to each run.
  tw().moveX(*box, 1, 1).ease(Ease::Linear).loops(2, LoopMode::Yoyo).onComplete("Done");
  step(60);
  EXPECT_NEAR(box->transform().position().x, 1, 1e-4f);
  step(30);
  EXPECT_NEAR(box->transform().position().x, 0.5f, 1e-3f);
  step(30);
  EXPECT_EQ(box->transform().position().x, 0.0f);
  EXPECT_EQ(finisher->done, 1);

  // A loop count of -1 never ends: 600 frames are twenty runs of 0.5 s, yet the count stays at the
  // 1 left by the tween before.
  engine::TweenHandle forever = tw().scale(*box, {2, 2, 2}, 0.5f).loops(-1, LoopMode::Yoyo).onComplete("Done");
  step(600);
  EXPECT_TRUE(forever.isPlaying());
  EXPECT_EQ(finisher->done, 1);
}

// Angle between two rotations, precise for the small steps of one frame.
float degreesBetween(engine::Quat a, engine::Quat b) {
  // The turn that leads from a to b. Its vector part has the length of the sine of half the angle
  // and w is the cosine; atan2 of the two stays precise near zero, where an arc cosine of w close
  // to 1 would lose digits. Because q and -q are the same rotation, fabs drops the sign, and the
  // result lies between 0 and 180.
  engine::Quat d = a.inverse() * b;
  float sine = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  return 2 * std::atan2(sine, std::fabs(d.w)) * engine::mathf::rad2deg;
}

// Sums the angle turned frame by frame, so several turns show as more than 360 degrees.
TEST_F(Tweens, RotationGoesTheShortWayWithinATurnAndLiterallyBeyond) {
  struct Case {
    Vec3 start, target;
    float turned;
  };
  // A target within one turn is reached the short way: 170 to -170 is 20 degrees, and 0 to 270 is
  // 90 backwards. A target of 400 or 10000 is turned in full. The tyre makes about 16.7 degrees a
  // frame, well under the 180 that degreesBetween can tell apart.
  const Case cases[] = {
      {{0, 0, 0}, {10000, 0, 0}, 10000},  // a tyre
      {{0, 170, 0}, {0, -170, 0}, 20},
      {{0, 0, 0}, {0, 270, 0}, 90},
      {{0, 0, 0}, {0, 400, 0}, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target.x + c.target.y);
    box->transform().setLocalEulerAngles(c.start);
    // The summed angles have no sign, so an ease that swings back would count its return as extra
    // turning; a linear one does not.
    tw().rotate(*box, c.target, 10, Space::Local).ease(Ease::Linear);
    float turned = 0;
    engine::Quat last = box->transform().localRotation();
    for (int f = 0; f < 600; ++f) {
      step();
      turned += degreesBetween(last, box->transform().localRotation());
      last = box->transform().localRotation();
    }
    // One percent of 10000 is 100 degrees, too loose to prove where the box ended, so the final
    // rotation is checked on its own.
    EXPECT_NEAR(turned, c.turned, c.turned * 0.01f);
    EXPECT_LT(engine::Quat::angle(last, engine::Quat::euler(c.target)), 0.1f);
  }
}

TEST_F(Tweens, SingleAxisRotationsWriteOnlyTheirAxisSoTwoOfThemBothHold) {
  // A lid opens on X while its box turns on Y, both at once; and a pitch beyond 90 degrees,
  // whose read-back is the other decomposition of the same turn, keeps its yaw and roll.
  struct Case {
    Vec3 start;
    Axis first;
    float firstTo;
    Axis second;
    float secondTo;
  };
  const Case cases[] = {
      {{0, 0, 0}, Axis::X, -60, Axis::Y, 90},
      {{0, 30, 0}, Axis::Y, 120, Axis::Z, 45},
      {{20, 0, 0}, Axis::X, 150, Axis::Y, -40},  // the pitch passes 90 on its way
  };
  for (const Case& c : cases) {
    box->transform().setLocalEulerAngles(c.start);
    tw().rotateAxis(*box, c.first, c.firstTo, 1.0f, Space::Local);
    // This tween ends at frame 30 while the first writes on until 60, so its axis must hold its
    // value for half a second under the other's writes.
    tw().rotateAxis(*box, c.second, c.secondTo, 0.5f, Space::Local);
    step(80);
    // The axis that neither tween names must keep its start value: {0, 30, 0} with Y to 120 and Z
    // to 45 gives {0, 120, 45}.
    Vec3 want = c.start;
    want[static_cast<int>(c.first)] = c.firstTo;
    want[static_cast<int>(c.second)] = c.secondTo;
    // Compares rotations, not angle triples, since different triples can describe the same turn.
    EXPECT_LT(engine::Quat::angle(box->transform().localRotation(), engine::Quat::euler(want)), 0.1f)
        << "to " << want.x << "," << want.y << "," << want.z;
  }
}

TEST_F(Tweens, AnAuthoredAngleAboveHalfATurnIsReachedTheShortWay) {
  // Authored as 190 (reads back as -170), turned to 200: ten degrees, not 370.
  struct Case {
    Vec3 start, target;
    float turned;
  };
  // Whole turns drop out: 300 is the same as -60, which is 30 from -90, and -200 is the same as
  // 160, which is 10 from 170.
  const Case cases[] = {
      {{0, 190, 0}, {0, 200, 0}, 10},
      {{0, -90, 0}, {0, 300, 0}, 30},
      {{0, 170, 0}, {0, -200, 0}, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target.y);
    box->transform().setLocalEulerAngles(c.start);
    tw().rotate(*box, c.target, 1, Space::Local).ease(Ease::Linear);
    float turned = 0;
    engine::Quat last = box->transform().localRotation();
    // The tween ends at frame 60; the ten frames after it must add no turning.
    for (int f = 0; f < 70; ++f) {
      step();
      turned += degreesBetween(last, box->transform().localRotation());
      last = box->transform().localRotation();
    }
    EXPECT_NEAR(turned, c.turned, 0.5f);
    EXPECT_LT(engine::Quat::angle(last, engine::Quat::euler(c.target)), 0.1f);
  }
}

TEST_F(Tweens, ShakeAndPunchEndWhereTheyStarted) {
  box->transform().setLocalPosition({1, 2, 3});
  tw().shake(*box, engine::Tweens::Channel::Position, {0.5f, 0.5f, 0}, 0.5f);
  step(10);
  EXPECT_NE(box->transform().localPosition(), Vec3(1, 2, 3));
  // Frame 30 in all, the end of the 0.5 s: the box must be back at its start, with no remainder of
  // the shake left over.
  step(20);
  EXPECT_EQ(box->transform().localPosition(), Vec3(1, 2, 3));

  engine::Vec2 anchored{10, 20};
  // The tween reaches the variable only through these two lambdas, which capture it by reference,
  // so it has to outlive the tween.
  tw().punchVec2(box, "anchoredPosition", [&] { return anchored; }, [&](engine::Vec2 v) { anchored = v; }, {0, 30},
                 0.5f);
  step();
  EXPECT_GT(anchored.y, 20.0f);  // the first swing goes the punch's way
  step(29);
  EXPECT_EQ(anchored, engine::Vec2(10, 20));
}

TEST_F(Tweens, KillingAndDestroyingEndTweensSilently) {
  int callbacks = 0;
  engine::TweenHandle h = tw().moveX(*box, 5, 1).onComplete("Done").onComplete([&] { ++callbacks; });
  step(5);
  // A plain kill runs neither completion; the counts checked further down would show it if it did.
  h.kill();
  EXPECT_FALSE(h.isPlaying());
  h.kill(true);  // a stale handle does nothing
  // With true, the tween jumps to its end value and runs its completion, so x is 5 at once,
  // without a frame. This is the only source of the count of 1 below.
  tw().moveX(*box, 5, 1).onComplete("Done").kill(true);
  EXPECT_EQ(box->transform().position().x, 5.0f);
  EXPECT_EQ(finisher->done, 1);
  tw().moveX(*box, 6, 1).onComplete("Dnoe").kill(true);
  EXPECT_TRUE(e.log().contains("tween of \"Box\": no component answers its completion \"Dnoe\""));

  engine::Vec2 value;
  // The value lives outside the box, so it can still be read after the box is gone and shows
  // whether the tween kept writing.
  tw().tweenVec2(box, "anchoredPosition", [&] { return value; }, [&](engine::Vec2 v) { value = v; }, {1, 1}, 1)
      .onComplete([&] { ++callbacks; });
  tw().moveX(*box, 1, 1).onComplete("Done");
  step(5);
  e.destroy(box);
  step();  // destroyed at the end of this frame
  // Read only after the frame that destroys the box, as the tween may still write during it.
  engine::Vec2 afterDestroy = value;
  // Two seconds, well past the 1 s both tweens had to run, so a surviving one would have moved the
  // value or called back.
  step(120);
  EXPECT_EQ(value, afterDestroy);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(tw().playingCount(), 0);
}

}  // namespace

namespace {

TEST(AuthoredTween, SceneDataLoopsATweenWhileTheComponentIsOn) {
  engine::EngineOptions options;
  options.assetDir = PRANKHOUSE_TEST_FIXTURES "/tween";
  options.strictScenes = true;
  engine::Engine e(options);
  engine::registerTweenTypes(e.types());
  engine::installTweens(e);
  engine::SceneReport report;
  ASSERT_TRUE(e.loadSceneNow("Spinners", report)) << report.text();
  engine::SceneObject* fan = e.find("Fan");
  engine::SceneObject* pickup = e.find("Pickup");
  for (int i = 0; i < 150; ++i) e.frame(1.0f / 60.0f);  // 2.5 s: one whole turn and a quarter
  // The angle is read back within one turn: 1.25 turns are 450 degrees, which from a start of 10
  // shows as 100.
  EXPECT_NEAR(fan->transform().eulerAngles().y, 10 + 90, 0.5f);
  EXPECT_NEAR(pickup->transform().position().y, 1.25f, 0.01f);  // halfway up again, on its third run

  // Switching the component off must stop the fan where it stands, neither finishing the turn nor
  // going back to the start.
  fan->getComponent<engine::AuthoredTween>()->setEnabled(false);
  float stoppedAt = fan->transform().eulerAngles().y;
  for (int i = 0; i < 30; ++i) e.frame(1.0f / 60.0f);
  EXPECT_EQ(fan->transform().eulerAngles().y, stoppedAt);

  // A report of its own, so the text searched below can only come from this load. The message must
  // name both the scene file and the path of the faulty field inside it.
  engine::SceneReport bad;
  EXPECT_FALSE(e.loadSceneNow("BadSpinner", bad));
  EXPECT_NE(bad.text().find("scenes/BadSpinner.json: /objects/0/components/0/loopMode"), std::string::npos)
      << bad.text();
}

}  // namespace
