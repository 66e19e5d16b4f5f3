// The hint bar: first hint, one step per mission step with a shake, "Good Job." after the last,
// the icon flicker and button blink, the slide toggle, episode 2, and the two trigger volumes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "game/core/Constant.h"
#include "game/ui/hud/Blink.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HintManager.h"
#include "game/ui/hud/HintUpdater.h"
#include "game/ui/hud/Update_Hint.h"
#include "game_test_support.h"

namespace {

using Hints = std::vector<std::string>;

// Drives the hint bar of a small fixture scene frame by frame and checks its text, colours,
// position and the hint index. A test calls load() first, since that sets the `hints` pointer the
// other helpers go through, then usually startLevel(), and then alternates calls on HintManager
// with step(), which lets tweens and timers run. The index lives in the static
// Constant::HintCount, so it is checked there and not on the bar. HintVolumeTest adds colliders,
// so that the same index is moved by a tagged box entering a trigger.
struct HintTest : ::testing::Test {
  gametest::GameFixture f{"hints", PRANKHOUSE_TEST_FIXTURES "/game/hud"};
  HintManager* hints = nullptr;

  // Loading is left to the tests, because one must set the episode before the scene starts and
  // another loads a different scene. The types are registered here so that they are known by then.
  void SetUp() override {
    engine::registerUiTypes(f.e.types());
    engine::registerPhysicsTypes(f.e.types());
    engine::installTweens(f.e);
  }
  void load() {
    engine::SceneReport report;
    ASSERT_TRUE(f.e.loadSceneNow("HintBar", report)) << report.text();
    hints = f.e.find("Canvas")->findChild("Hint")->getComponent<HintManager>();  // also when switched off
    ASSERT_NE(hints, nullptr);
  }
  void step(float seconds) {
    // Runs whole frames and so rounds up: 0.04 s gives three frames, 0.05 s in all. The loop
    // counts frame time itself, so it still ends when timeScale is 0.
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) f.e.frame(1.0f / 60.0f);
  }
  float barY() const { return hints->Hintbar->getComponent<engine::RectTransform>()->anchoredPosition.y; }
  // The most the bar strays from where it rests over the next `seconds`.
  float largestShake(float seconds) {
    // Taken before the first frame runs, so call this right after the step that starts the shake,
    // while the bar is still at rest.
    const float rest = barY();
    float largest = 0;
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
      f.e.frame(1.0f / 60.0f);
      largest = std::max(largest, std::abs(barY() - rest));
    }
    return largest;
  }
  // What a level start does in episodes 1 and 3.
  void startLevel(Hints level) {
    // Showing the hints moves the index on by one, so -1 makes the first hint index 0.
    Constant::HintCount = -1;
    hints->ShowHint(std::move(level));
  }
};

TEST_F(HintTest, ShowsTheFirstHintAdvancesPerStepAndSaysGoodJobAfterTheLast) {
  load();
  startLevel({"Find the key", "Open the door", "Put the pin on the chair"});
  struct Step {
    const char* text;
    int index;
    bool shakes;
  };
  // Three hints fill indices 0 to 2. Further steps keep counting, 3 and then 4, while the text
  // stays on the closing message.
  const Step steps[] = {{"Find the key", 0, false},
                        {"Open the door", 1, true},
                        {"Put the pin on the chair", 2, true},
                        {"Good Job.", 3, true},
                        {"Good Job.", 4, true}};
  // Read once for all steps, so an offset left behind by any shake shows up in the later rows too.
  const float rest = barY();
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    if (i > 0) hints->UpdateHint();
    EXPECT_EQ(hints->HintText->text, steps[i].text) << "step " << i;
    EXPECT_EQ(Constant::HintCount, steps[i].index) << "step " << i;
    // Compared as a bool, so an unexpected shake on the first hint fails as well as a missing one
    // later. The 0.6 s must also outlast the shake for the next check to hold.
    EXPECT_EQ(largestShake(0.6f) > 5, steps[i].shakes) << "step " << i;
    EXPECT_FLOAT_EQ(barY(), rest) << "the shake ends where the bar rests, step " << i;
  }
}

TEST_F(HintTest, ALevelWithoutHintsSaysGoodJobAtOnce) {
  load();
  startLevel({});
  EXPECT_EQ(hints->HintText->text, "Good Job.");
  EXPECT_EQ(Constant::HintCount, 0);
}

TEST_F(HintTest, EachStepFlickersTheIconAndBlinksTheButtonFastForAWhile) {
  load();
  startLevel({"one", "two"});
  Blink* blink = hints->BlinkButton->getComponent<Blink>();
  // The value is smaller for a faster blink: 0.05 during the burst, 0.2 once it is over.
  EXPECT_FLOAT_EQ(blink->speed, 0.05f);
  step(0.05f);
  EXPECT_EQ(hints->HintText->color, (engine::Color{1, 0, 0, 1})) << "the flicker starts on red";
  EXPECT_TRUE(hints->offIcon->activeSelf());

  // Brings the total to 2.25 s, between the two ends; the 0.4 s below makes it 2.65 s, past both.
  step(2.2f);  // the flicker (2.16 s) is over, the fast blink (2.5 s) not yet
  EXPECT_EQ(hints->HintText->color, (engine::Color{1, 0.92f, 0.016f, 1}));
  EXPECT_TRUE(hints->onIcon->activeSelf());
  EXPECT_FALSE(hints->offIcon->activeSelf());
  EXPECT_FLOAT_EQ(blink->speed, 0.05f);
  step(0.4f);
  EXPECT_FLOAT_EQ(blink->speed, 0.2f);

  f.e.time().timeScale = 0;  // a tutorial panel stops game time, and with it the flicker
  hints->UpdateHint();
  // Longer than both the flicker and the fast blink, so in running game time both would be over by
  // the checks below.
  step(3);
  EXPECT_EQ(hints->HintText->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(blink->speed, 0.05f);
}

TEST_F(HintTest, TheBarSlidesOutAndBackAndOnlyTheFirstSlideShowsTheJoystick) {
  load();
  auto* joystick = f.e.createObject("Joystick");
  joystick->setActive(false);
  auto* hud = f.e.createObject("HUD")->addComponent<HUD>();
  hud->joyStick = joystick;
  startLevel({"one"});
  step(2.2f);  // let the HUD's start-up joystick toggling finish
  joystick->setActive(false);

  struct Slide {
    float y;
    bool hidden;
    bool joystickAfter;
  };
  // The same call slides the bar out and back in turn; the third row is out again, but without the
  // joystick.
  const Slide slides[] = {{-420, true, true}, {-303.51f, false, false}, {-420, true, false}};
  for (const Slide& s : slides) {
    hints->HideHint();
    step(4.1f);
    EXPECT_FLOAT_EQ(barY(), s.y);
    EXPECT_EQ(hints->isHidden, s.hidden);
    EXPECT_EQ(joystick->activeSelf(), s.joystickAfter);
    // Switched off again so that the next row sees only what its own slide does.
    joystick->setActive(false);
  }
}

TEST_F(HintTest, AShakeDuringASlideStillEndsAtTheSlidesTarget) {
  load();
  startLevel({"one", "two"});
  hints->HideHint();
  step(1);
  hints->UpdateHint();
  step(0.2f);
  // Comes 0.2 s after the first shake, inside the 0.6 s allowed for one above. The last wait
  // brings the slide to 5.2 s, more than the 4.1 s the toggle test gives it.
  hints->UpdateHint();  // a second shake replaces the first one mid-way
  step(4);
  EXPECT_FLOAT_EQ(barY(), -420);
}

TEST_F(HintTest, EpisodeTwoShowsNoHintBar) {
  // Must be set before load(), as the bar looks at the episode when the scene starts.
  Constant::CurrEP = 2;
  Constant::HintCount = 4;
  load();
  EXPECT_FALSE(hints->gameObject().activeSelf()) << "the bar switches itself off when the scene starts";
  hints->HideHintBar();  // what the level spawner does in episode 2
  EXPECT_FALSE(hints->Hintbar->activeSelf());
  EXPECT_EQ(Constant::HintCount, 4) << "the hint index is left alone";
  // No frame runs before the next check, so the bar has to switch itself off during this very
  // call.
  hints->gameObject().setActive(true);  // what the HUD's control restore does
  EXPECT_FALSE(hints->gameObject().activeSelf()) << "the bar came back";

  hints->UpdateHint();
  EXPECT_EQ(Constant::HintCount, 5);
  EXPECT_FALSE(hints->gameObject().activeSelf());
  EXPECT_EQ(hints->HintText->text, "");
}

TEST_F(HintTest, AHintBarWithoutItsPartsIsReported) {
  engine::SceneReport report;
  // Loaded directly because load() asserts success. The report has to name all five fields, not
  // just the first one missing.
  EXPECT_FALSE(f.e.loadSceneNow("HintBarUnwired", report));
  for (const char* field : {"offIcon", "onIcon", "HintText", "Hintbar", "BlinkButton"})
    EXPECT_NE(report.text().find(field), std::string::npos) << field << " in " << report.text();
}

// The trigger volumes, met by a moving box that carries the tag.
struct HintVolumeTest : HintTest {
  engine::SceneObject* visitor(const char* tag) {
    auto* o = f.e.createObject(tag);
    o->setTag(tag);
    o->transform().setPosition({-10, 0, 0});
    // Kinematic, so the box stays where walkThrough() puts it.
    o->addComponent<engine::BoxCollider>()->isKinematic = true;
    return o;
  }
  engine::SceneObject* volume() {
    auto* o = f.e.createObject("Volume");
    o->addComponent<engine::BoxCollider>()->setTrigger(true);
    return o;
  }
  // Each pass ends outside again, so the next one counts as a new entry. The 0.1 s at either end
  // gives physics several frames to notice the change.
  void walkThrough(engine::SceneObject* who, int times) {
    for (int i = 0; i < times; ++i) {
      who->transform().setPosition({0, 0, 0});
      step(0.1f);
      who->transform().setPosition({-10, 0, 0});
      step(0.1f);
    }
  }
};

TEST_F(HintVolumeTest, HintUpdaterFiresOnceForThePlayerAndChainsTheMarkers) {
  load();
  startLevel({"one", "two", "three"});
  auto* zone = volume();
  auto* updater = zone->addComponent<HintUpdater>();
  updater->shouldUpdateHint = true;
  auto* next = f.e.createObject("NextMarker");
  next->setActive(false);
  auto* current = f.e.createObject("CurrentMarker");
  updater->nextObj = next;
  updater->currentObj = current;

  // The enemy goes first, while the updater has not fired yet; after the player's pass it would
  // prove nothing.
  walkThrough(visitor("Enemy"), 1);
  EXPECT_EQ(Constant::HintCount, 0) << "only the player counts";
  // Two passes but one step: the index stops at 1.
  walkThrough(visitor("Player"), 2);
  EXPECT_EQ(Constant::HintCount, 1);
  EXPECT_EQ(hints->HintText->text, "two");
  EXPECT_TRUE(next->activeSelf());
  EXPECT_FALSE(current->activeSelf());
}

TEST_F(HintVolumeTest, UpdateHintAdvancesOnEveryEntryOfThePlayerCamera) {
  load();
  startLevel({"one", "two", "three"});
  volume()->addComponent<Update_Hint>();
  walkThrough(visitor("Player"), 1);
  EXPECT_EQ(Constant::HintCount, 0) << "only the player's camera counts";
  // Here both passes count, taking the index from 0 to 2.
  walkThrough(visitor("PlayerCam"), 2);
  EXPECT_EQ(Constant::HintCount, 2);
  EXPECT_EQ(hints->HintText->text, "three");
}

}  // namespace
