// The lessons' HUD operations and small components, the screen effects, and the data checks of
// tutorial volumes and overlays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/modules/Modules.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/Widgets.h"
#include "game/core/GameManagerScript.h"
#include "game/core/LevelSpawner.h"
#include "game/interaction/Interactable.h"
#include "game/player/Controller3DExample.h"
#include "game/core/PreferenceManager.h"
#include "game/ui/hud/Blink.h"
#include "game/ui/hud/FadeInOut.h"
#include "game/ui/hud/FootprintsBlinking.h"
#include "game/ui/hud/FootprintsDisable.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HeartBeatEffect.h"
#include "game/ui/hud/TestHud.h"
#include "game/ui/hud/TutorialPanel.h"
#include "game_test_support.h"

namespace {

// Base for tests that build their few objects by hand without loading a scene. The reference e is
// bound to g.e, so g has to stay declared before it.
struct Effects : ::testing::Test {
  gametest::FullGame g{"tutorial-effects", PRANKHOUSE_TEST_FIXTURES "/game/tutorial"};
  engine::Engine& e = g.e;
  engine::SceneObject* make(const char* name, engine::Vec3 at = {}) {
    auto* o = e.createObject(name);
    o->transform().setPosition(at);
    return o;
  }
};

// ---------------------------------------------------------------------------------------------
// Heartbeat

TEST_F(Effects, HeartbeatFollowsTheNearerAdultEveryHalfSecond) {
  auto* child = make("Child");
  auto* beat = child->addComponent<engine::AudioSource>();
  beat->setVolume(0.3f);
  auto* mom = make("Mom", {100, 0, 0});
  auto* dad = make("Dad", {0, 0, 100});
  auto* heart = child->addComponent<HeartBeatEffect>();
  heart->Neighbour1 = mom;
  heart->Neighbor2 = dad;
  heart->fastHeartBeat = beat;
  heart->distanceForFastHeartBeat = 20;
  g.run(0.1f);

  struct Case {
    float momAt;
    bool adultsActive;
    float volume, pitch;
  };
  // Beyond reach nothing changes; 15 m and 10 m are proportional with the pitch untouched.
  const Case cases[] = {{25, true, 0.3f, 1},   {18, true, 0.1f, 1},    {15, true, 0.25f, 1}, {12, true, 0.4f, 1},
                        {10, true, 0.5f, 1},   {5, true, 0.75f, 1.25f}, {25, true, 0.75f, 1.25f},
                        {5, false, 0.05f, 1}};
  // The rows run in order on one heartbeat and build on each other. Volume is (20 - d) / 20, and
  // below 10 m the pitch is 1 + (10 - d) / 20: 5 m gives 0.75 and 1.25. The second row at 25 m
  // expects exactly those values again, because beyond reach the last beat is kept. With both
  // adults switched off it falls to 0.05 and pitch 1, even at 5 m.
  for (const Case& c : cases) {
    mom->transform().setPosition({c.momAt, 0, 0});
    mom->setActive(c.adultsActive);
    dad->setActive(c.adultsActive);
    // Slightly more than the half second between updates, so each row sees at least one.
    g.run(0.55f);
    EXPECT_NEAR(beat->volume(), c.volume, 1e-4) << "Mom at " << c.momAt;
    EXPECT_NEAR(beat->pitch(), c.pitch, 1e-4) << "Mom at " << c.momAt;
  }
  // The nearer adult counts, even one that is switched off.
  mom->setActive(true);
  mom->transform().setPosition({30, 0, 0});
  dad->transform().setPosition({0, 0, 4});
  // Dad is still switched off from the last row, and Mom at 30 m is out of reach, so a pitch of 1
  // + (10 - 4) / 20 = 1.3 can only come from his distance.
  g.run(0.55f);
  EXPECT_NEAR(heart->distance, 4, 1e-3);
  EXPECT_NEAR(beat->pitch(), 1.3f, 1e-4);
}

// ---------------------------------------------------------------------------------------------
// Blinking, footprints, flash

TEST_F(Effects, ABlinkSpeedChangeTakesEffectAtTheNextWait) {
  auto* button = make("HintButton");
  auto* img = button->addComponent<engine::Image>();
  img->color = {0.5f, 0.5f, 0.5f, 1};
  auto* blink = button->addComponent<Blink>();
  // The two looks differ in red, 0.5 against 1, so comparing that one channel is enough to find a
  // change.
  blink->twoColor = {1, 1, 1, 1};
  // The times at which the look changes over the next `seconds`.
  auto flips = [&](float seconds) {
    std::vector<double> at;
    float last = img->color.r;
    for (int i = 0; i < int(seconds * 60); ++i) {
      e.frame(1 / 60.f);
      if (img->color.r != last) at.push_back(e.time().time);
      last = img->color.r;
    }
    return at;
  };
  std::vector<double> slow = flips(1.05f);
  ASSERT_GE(slow.size(), 4u);
  EXPECT_NEAR(slow[1] - slow[0], 0.2, 0.02);
  blink->speed = 0.05f;
  std::vector<double> fast = flips(0.5f);
  ASSERT_GE(fast.size(), 4u);
  // The wait already running keeps its 0.2 s; every look after it lasts 0.05 s.
  for (std::size_t i = 2; i < fast.size(); ++i) EXPECT_NEAR(fast[i] - fast[i - 1], 0.05, 0.02) << i;
}

TEST_F(Effects, TheHighlightWalksAlongTheTrailAndStartsOver) {
  auto* trail = make("Trail");
  std::vector<engine::SceneObject*> prints;
  for (int i = 0; i < 3; ++i) prints.push_back(make(("Print" + std::to_string(i)).c_str(), {float(i), 0, 0}));
  auto* highlight = make("Highlight", {-5, 0, 0});
  auto* walk = trail->addComponent<FootprintsBlinking>();
  walk->highlightedFootstep = highlight;
  for (auto* p : prints) walk->footprints.push_back(p);
  trail->setActive(false);
  trail->setActive(true);  // the walk starts each time the trail is switched on
  std::vector<float> visited;
  for (int step = 0; step < 5; ++step) {
    g.run(0.2f);
    visited.push_back(highlight->transform().position().x);
  }
  // One footprint per 0.2 s: after the last of three, at x = 2, the walk returns to the first.
  EXPECT_EQ(visited, (std::vector<float>{0, 1, 2, 0, 1}));
}

TEST_F(Effects, ATrailHandsOverOnceTheObjectItLeadsToIsGone) {
  auto* toy = make("Toy");
  auto* next = make("NextTrail");
  next->setActive(false);
  auto* trail = make("Trail");
  auto* chain = trail->addComponent<FootprintsDisable>();
  chain->relatedObject = toy;
  chain->nextFootprints = next;
  g.run(0.1f);
  EXPECT_TRUE(trail->activeSelf());
  toy->setActive(false);
  e.frame(1 / 60.f);
  EXPECT_FALSE(trail->activeSelf());
  EXPECT_TRUE(next->activeSelf());
}

TEST_F(Effects, TheFlashComesAfterItsDelayRisesHoldsAndFades) {
  auto* flash = make("Flash");
  auto* white = flash->addComponent<engine::Image>();
  auto* border = make("Border");
  border->setActive(false);
  auto* fade = flash->addComponent<FadeInOut>();
  fade->flash = white;
  fade->Border = border;
  // The delay is 2 s. At 1.9 s nothing shows yet, at 2.2 s the image is fully white and the border
  // is on, and at 3.1 s the white has faded to alpha 0.
  g.run(1.9f);
  EXPECT_FALSE(border->activeSelf());
  g.run(0.3f);
  EXPECT_TRUE(border->activeSelf());
  EXPECT_FLOAT_EQ(white->color.a, 1) << "full white 0.2 s after the delay";
  g.run(0.9f);
  EXPECT_FLOAT_EQ(white->color.a, 0);
  EXPECT_TRUE(border->activeSelf()) << "the frame stays";
}

// ---------------------------------------------------------------------------------------------
// HUD lessons

struct Lessons : Effects {
  HUD* hud = nullptr;
  engine::SceneObject* overlay(const char* name) {
    auto* o = make(name);
    o->setActive(false);
    return o;
  }
  // Gives the HUD just the objects the lesson operations touch. They are assigned before any frame
  // runs, so the HUD's first frame already finds them.
  void SetUp() override {
    hud = make("HUD")->addComponent<HUD>();
    hud->CNControlCamera = make("LookPad");
    hud->hideTutorial = overlay("HideLesson");
    hud->tutorialHideButton = make("LessonHideButton");
    hud->HintMod = make("Hint");
    g.run(0.1f);
  }
};

TEST_F(Lessons, TheHideLessonStopsTimeAndItsButtonComesBackAfterEachPress) {
  hud->EnableHideTutorialPanel();
  EXPECT_EQ(e.time().timeScale, 0);
  EXPECT_TRUE(hud->hideTutorial->activeSelf());
  const double before = e.time().time;
  g.run(1);
  EXPECT_EQ(e.time().time, before) << "game time stands still behind the lesson";

  hud->DisableHideTutorialPanel();
  EXPECT_EQ(e.time().timeScale, 1);
  EXPECT_FALSE(hud->tutorialHideButton->activeSelf());
  g.run(1.5f);
  // Each press runs its own 3 s wait. Counted from the first press at 0 s, the second comes at 1.5
  // s, the button returns at 3 s, is hidden by hand at 3.1 s, and returns again at 4.5 s, before
  // the check at 4.6 s.
  hud->DisableHideTutorialPanel();  // again within the 3 s
  g.run(1.6f);
  EXPECT_TRUE(hud->tutorialHideButton->activeSelf()) << "back 3 s after the first press";
  hud->tutorialHideButton->setActive(false);
  g.run(1.5f);
  EXPECT_TRUE(hud->tutorialHideButton->activeSelf()) << "and again 3 s after the second";
  EXPECT_TRUE(hud->hideTutorial->activeSelf()) << "the lesson stays up until the child comes out";
  hud->DisableHideTutorialPanelUpdated();
  EXPECT_FALSE(hud->hideTutorial->activeSelf());
}

TEST_F(Lessons, AnOverlayWithTheTutorialPanelPutsTheLookPadAwayWhileUp) {
  auto* panel = overlay("Panel");
  panel->addComponent<TutorialPanel>();
  // The panel reacts to being switched on and off at once: no frame runs before either check.
  panel->setActive(true);
  EXPECT_FALSE(hud->CNControlCamera->activeSelf());
  panel->setActive(false);
  EXPECT_TRUE(hud->CNControlCamera->activeSelf());
}

TEST_F(Lessons, TheTestButtonsFillDrainsInAHundredStepsAndTheButtonGoesUntilShownAgainFull) {
  auto* button = make("PinButton");
  auto* fill = button->addComponent<engine::Image>();
  auto* test = make("TestHud")->addComponent<TestHud>();
  test->interactionBtn = button;
  test->filledImage = fill;
  test->ShowInteractionBtn();
  test->ImageFilling();
  int frames = 0;
  // A step is 0.01, and a hundred of them in floating point may not end at exactly 0, so the loop
  // stops just above it. The limit of 500 frames ends the test if the fill stands still.
  while (fill->fillAmount() > 0.001f && frames < 500) {
    e.frame(1 / 60.f);
    ++frames;
  }
  EXPECT_NEAR(frames, 100, 2) << "one step a frame";
  e.frame(1 / 60.f);
  EXPECT_FALSE(button->activeSelf());
  test->ShowInteractionBtn();
  EXPECT_TRUE(button->activeSelf());
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1);
}

// ---------------------------------------------------------------------------------------------
// Data checks

TEST(TutorialData, AVolumeWithAnUnknownTagAndAnOverlayLeftEmptyAreReported) {
  gametest::FullGame g("tutorial-data", PRANKHOUSE_TEST_FIXTURES "/game/tutorial");
  engine::SceneReport report;
  EXPECT_FALSE(g.e.loadSceneNow("BadLessons", report));
  const std::string text = report.text();
  // The tag is spelled as the scene data has it; correcting it here would break the match with the
  // report.
  EXPECT_NE(text.find("\"RotateTutorail\" is none the child reacts to"), std::string::npos) << text;
  EXPECT_NE(text.find("\"backwardJoystickControl\" is empty"), std::string::npos) << text;
  EXPECT_EQ(text.find("\"ForwardTutorial\""), std::string::npos) << "a known tag is fine: " << text;
}

// ---------------------------------------------------------------------------------------------
// The heartbeat in the house: Mom walks up to the child in level 2.

TEST(TutorialHouse, TheHeartbeatGrowsLouderAndFasterAsMomComesCloser) {
  gametest::FullGame g("tutorial-heartbeat", PRANKHOUSE_SOURCE_ASSETS);
  ASSERT_TRUE(g.startLevel(2));
  engine::SceneObject* child = g.e.find("Player");
  engine::SceneObject* mom = g.e.find("Mom");
  engine::SceneObject* dad = g.e.find("Dad");
  ASSERT_TRUE(child && mom && dad);
  const engine::Vec3 at = child->transform().position();
  // 60 m keeps Dad farther away than Mom at every step, so the beat follows her alone.
  dad->transform().setPosition(at + engine::Vec3{0, 0, 60});
  // Mom is moved by hand, closer every beat; her own walking and looking are switched off. First a
  // calm beat with nobody about.
  mom->getComponent<engine::NavMeshAgent>()->setEnabled(false);
  mom->setActive(false);
  dad->setActive(false);
  g.run(0.55f);
  mom->setActive(true);
  // Level changes before this moment belong to the start and the calm beat and are filtered out
  // below. Unscaled time is taken to match the timeline's own times.
  const double approach = g.e.time().unscaledTime;
  for (float d : {19.f, 14.f, 9.f, 6.f, 3.f}) {
    mom->transform().setPosition(at + engine::Vec3{d, 0, 0});
    g.run(0.55f);
  }
  auto* audio = g.e.system<engine::AudioSystem>();
  ASSERT_NE(audio, nullptr);
  const engine::AudioTimelineEntry* beat = nullptr;
  for (const auto& entry : audio->timeline())
    if (entry.clip == "heartbeat" && entry.loop) beat = &entry;
  ASSERT_NE(beat, nullptr) << "the heartbeat plays from the start of the level";
  std::vector<engine::AudioLevelChange> rising;
  for (const auto& change : beat->changes)
    if (change.time >= approach) rising.push_back(change);
  ASSERT_GE(rising.size(), 4u);
  for (std::size_t i = 1; i < rising.size(); ++i) {
    // Volume rises strictly, but pitch stays at 1 until Mom is nearer than 10 m, so at 19 m and 14
    // m it may be equal.
    EXPECT_GT(rising[i].volume, rising[i - 1].volume) << i;
    EXPECT_GE(rising[i].pitch, rising[i - 1].pitch) << i;
  }
  // 19 m is not the plain proportion, which would be (20 - 19) / 20 = 0.05; the expected beat is
  // 0.1. At 3 m the formula holds again: volume 0.85 and pitch 1.35.
  EXPECT_NEAR(rising.front().volume, 0.1f, 1e-3) << "a soft beat at 19 m";
  EXPECT_NEAR(rising.back().volume, (20 - 3) / 20.f, 0.01f);
  EXPECT_NEAR(rising.back().pitch, 1 + (10 - 3) / 20.f, 0.01f);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Level 1's lessons in the house, met by moving the child as a teleport would.

namespace {

struct LevelOne : gametest::FullGame {
  LevelOne() : FullGame("tutorial-level1", PRANKHOUSE_SOURCE_ASSETS) {
    // Episode and level are chosen before load(), since the objects used below are those spawned
    // under Level1(Clone).
    Constant::CurrEP = 1;
    PreferenceManager::setCurrentLevel(1);
    // An expectation and not an assertion, because a gtest ASSERT returns from the function and
    // cannot be used in a constructor.
    EXPECT_TRUE(load("GamePlay"));
    playStart();
    child = e.find("Player");
    walker = child->getComponent<Controller3DExample>();
  }
  void put(const char* near, engine::Vec3 offset) {
    child->transform().setPosition(e.find(std::string("Level1(Clone)/") + near)->transform().position() + offset);
  }
  // Relies on find() not reaching objects that are switched off, so a hidden button or lesson
  // counts as not shown.
  bool shown(const char* path) { return e.find(path) != nullptr; }
  engine::SceneObject* child = nullptr;
  Controller3DExample* walker = nullptr;
};

}  // namespace

TEST(TutorialHouse, TheToyCarStopsTheChildTurnsToItThenOffersTheButtonAndTheLookLesson) {
  LevelOne l;
  const char* use = "Canvas/HUD/Items/UsePanel/UseButton";
  const char* prompt = "Canvas/HUD/Lessons/CollectPrompt";
  l.put("ToyCar", {0, 0, -1.5});
  l.run(0.1f);
  EXPECT_EQ(l.walker->movementSpeed, 0) << "stopped on the approach";
  EXPECT_FALSE(l.shown(use)) << "the view turns first";
  l.put("ToyCar", {0, 0, -5});  // leaving during the turn: the button still comes at its end
  // Together with the 0.1 s before, this outlasts the turn; the button and prompt appear although
  // the child has already left.
  l.run(1.1f);
  EXPECT_TRUE(l.shown(use));
  EXPECT_TRUE(l.shown(prompt));
  EXPECT_EQ(l.walker->movementSpeed, 0);

  l.put("ToyCar", {0, 0, -1.5});
  l.run(0.1f);
  l.e.find(use)->getComponent<engine::Button>()->click();
  EXPECT_EQ(Interactable::collectableValue, 1);
  EXPECT_EQ(PreferenceManager::getKeyTutorialValue(), 1) << "the key tutorial is done";
  EXPECT_FALSE(l.shown(prompt));
  EXPECT_FALSE(l.shown(use));
  l.run(0.2f);
  EXPECT_TRUE(l.shown("Canvas/HUD/Lessons/LookAround")) << "the look-around lesson comes where the child stands";
  EXPECT_FALSE(l.shown("Canvas/HUD/Joystick"));
  // 1.2 s after the click collectableValue is back at 0, while key 11 stays with the manager.
  l.run(1);
  EXPECT_EQ(Interactable::collectableValue, 0) << "only for the first second";
  EXPECT_TRUE(l.e.find("Manager")->getComponent<GameManagerScript>()->hasKey(11));
}

TEST(TutorialHouse, TheLookoutHoldsTheChildTenSecondsOnceAndMovesTheHintOnTwice) {
  LevelOne l;
  // The count is static and may not start at 0, so the checks compare with its value here.
  const int hint = Constant::HintCount;
  l.put("Lookout", {});
  l.run(0.1f);
  EXPECT_EQ(Constant::HintCount, hint + 1);
  EXPECT_EQ(l.walker->movementSpeed, 0);
  // 9.8 s after entering the child is still held, and 0.3 s more passes the 10 s mark. The hint
  // moves once on entering and once on release.
  l.run(9.7f);
  EXPECT_EQ(l.walker->movementSpeed, 0) << "held for 10 s of game time";
  l.run(0.3f);
  EXPECT_EQ(l.walker->movementSpeed, 3);
  EXPECT_EQ(Constant::HintCount, hint + 2);
  // Leaves and enters again, which would stop the child and raise the count a third time if the
  // lookout could fire twice.
  l.put("Lookout", {0, 0, -5});
  l.run(0.2f);
  l.put("Lookout", {});
  l.run(0.2f);
  EXPECT_EQ(Constant::HintCount, hint + 2) << "it fires once";
  EXPECT_EQ(l.walker->movementSpeed, 3);
}
