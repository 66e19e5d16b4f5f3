// The first episode's activities and the level switches: the fidget spinner of level 2, the coffee
// that stops time as it wins, and the one-line switches that make one house serve every level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"
#include "game/interaction/ActivityProps.h"
#include "game/interaction/LevelSwitches.h"
#include "game/ui/hud/Assistant.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HintManager.h"
#include "game_test_support.h"

namespace {

struct Level : gametest::FullGame {
  explicit Level(int level) : FullGame("activity-" + std::to_string(level), PRANKHOUSE_SOURCE_ASSETS) {
    EXPECT_TRUE(replayLevel(level));
  }
  engine::Vec2 centre(const std::string& path) {
    e.system<engine::UiSystem>()->layout();
    engine::Vec2 p;
    std::string why;
    EXPECT_TRUE(e.system<engine::UiSystem>()->buttonPoint(*object(path)->getComponent<engine::Button>(), p, why))
        << path << ": " << why;
    return p;
  }
  void tap(const std::string& path) {
    engine::Vec2 p = centre(path);
    input().touchDown(2, p);
    run(0.05f);
    input().touchUp(2, p);
    run(0.05f);
  }
  engine::Input& input() { return *e.service<engine::Input>(); }
  HUD& hud() { return *e.findWithTag("HUD")->getComponent<HUD>(); }
};

// Taken from the desk, the spinner is in view in the child's hand; a drag spins it (toward the
// screen's corner forward, away from it backward) and letting go wins, once however often.
TEST(Activity, TheFidgetSpinnerSpinsWithTheDragAndLettingGoWins) {
  Level g(2);
  g.e.find("Player")->transform().setPosition(g.object("Level2(Clone)/FidgetSpinner")->transform().position());
  g.run(0.3f);
  g.tap("Canvas/HUD/Items/UsePanel/UseButton");
  g.run(2.5f);
  ASSERT_TRUE(g.object("Canvas/HUD/SpinnerPad")->activeInHierarchy());
  EXPECT_TRUE(g.object("Canvas/HUD/SpinnerPad/Hand")->activeInHierarchy());
  engine::SceneObject& spinner = *g.object("Level2(Clone)/Spinning/Spinner");
  auto* rotate = spinner.getComponent<Rotate>();
  const engine::Vec3 hold = g.e.findWithTag("MainCamera")->findChild("HoldPoint")->transform().position();
  EXPECT_LT(engine::Vec3::distance(spinner.transform().position(), hold), 0.01f) << "in the child's hand";
  EXPECT_FALSE(g.hud().isLevelWon) << "taking it is not yet playing with it";

  for (float towardCorner : {1.0f, -1.0f}) {
    engine::Vec2 p = g.centre("Canvas/HUD/SpinnerPad");
    g.input().touchDown(2, p);
    g.run(0.05f);
    for (int i = 0; i < 10; ++i) {
      p = p - engine::Vec2{6, 6} * towardCorner;
      g.input().touchMove(2, p);
      g.run(1 / 60.f);
    }
    EXPECT_EQ(rotate->speed > 0, towardCorner > 0) << rotate->speed;
    EXPECT_GT(spinner.getComponent<engine::AudioSource>()->volume(), 0) << "it whirrs";
    const engine::Quat before = spinner.transform().rotation();
    g.input().touchUp(2, p);
    g.run(0.3f);
    EXPECT_FALSE(g.hud().isLevelWon);
    EXPECT_GT(1 - std::abs(engine::Quat::dot(before, spinner.transform().rotation())), 1e-4f)
        << "it keeps spinning after the finger leaves";
    EXPECT_FALSE(g.object("Canvas/HUD/SpinnerPad/Hand")->activeSelf());
  }
  g.run(2.5f);
  EXPECT_TRUE(g.hud().isLevelWon);
  EXPECT_TRUE(g.object("Canvas/HUD/LevelWin")->activeInHierarchy());
}

// The coffee: drunk from exactly 3 m, it stops time and wins; from the win card Home and Retry
// still leave the level.
TEST(Activity, TheCoffeeWinStopsTimeAndTheWinCardStillLeaves) {
  for (const char* button : {"HomeButton", "RetryButton"}) {
    SCOPED_TRACE(button);
    Level g(8);
    engine::SceneObject& child = *g.e.find("Player");
    engine::SceneObject* cup = g.e.createObject("Coffee");
    cup->transform().setPosition(child.transform().position() + engine::Vec3{3, 0, 0});
    auto* coffee = cup->addComponent<CoffeeDrink>();
    g.run(0.1f);
    const engine::Vec3 at = cup->transform().position();
    g.e.time().timeScale = 0;
    coffee->onPointerClick();
    EXPECT_FALSE(g.hud().isLevelWon) << "not while time is stopped";
    g.e.time().timeScale = 1;
    cup->transform().setPosition(at + engine::Vec3{0.01f, 0, 0});
    coffee->onPointerClick();
    EXPECT_FALSE(g.hud().isLevelWon) << "not from farther than 3 m";
    cup->transform().setPosition(at);
    coffee->onPointerClick();
    EXPECT_TRUE(g.hud().isLevelWon);
    EXPECT_EQ(g.e.time().timeScale, 0);
    EXPECT_GT(engine::Vec3::distance(cup->transform().position(), at), 0.99f) << "drunk and pushed back";
    g.run(0.5f);
    g.tap(std::string("Canvas/HUD/LevelWin/Card/Buttons/") + button);
    const bool home = std::string(button) == "HomeButton";
    for (int i = 0; i < 600; ++i) {
      if (home ? g.e.sceneName() == "Menu" : g.e.find("Level8(Clone)") && !g.hud().isLevelWon) break;
      g.run(1 / 60.f);
    }
    if (home) EXPECT_EQ(g.e.sceneName(), "Menu");
    else EXPECT_FALSE(g.e.findWithTag("HUD")->getComponent<HUD>()->isLevelWon) << "level 8 again";
    EXPECT_EQ(g.e.time().timeScale, 1);
  }
}

struct SwitchCase {
  int level;
  std::vector<std::string> off;
};

TEST(LevelSwitches, EachSwitchActsInItsOwnLevel) {
  const SwitchCase cases[] = {{1, {}},
                              {3, {"Window", "TutorialSign"}},
                              {4, {"InLevelFour", "TutorialSign"}},
                              {6, {"Closet", "TutorialSign"}},
                              {8, {"DoorMat", "TutorialSign"}},
                              {9, {"Picture", "TutorialSign"}},
                              {10, {"Freezer", "TutorialSign"}}};
  const std::vector<std::string> all = {"Window", "Closet", "DoorMat", "Picture", "Freezer",
                                        "InLevelFour", "Unset", "TutorialSign"};
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.level);
    gametest::FullGame g("switches", PRANKHOUSE_TEST_FIXTURES "/game/switches");
    Constant::CurrLevel = c.level;
    ASSERT_TRUE(g.load("Switches"));
    g.run(0.1f);
    for (const std::string& name : all) {
      const bool off = std::find(c.off.begin(), c.off.end(), name) != c.off.end();
      EXPECT_EQ(g.e.find(name) == nullptr, off) << name;
    }
  }
}

TEST(LevelSwitches, TheOtherSwitchesFollowWhatTheyAreGiven) {
  gametest::FullGame g("switches-other", PRANKHOUSE_TEST_FIXTURES "/game/switches");
  Constant::CurrLevel = 2;
  ASSERT_TRUE(g.load("Switches"));
  g.run(0.1f);
  EXPECT_NE(g.e.find("Lamp"), nullptr) << "switched on";
  EXPECT_EQ(g.e.find("Rug"), nullptr) << "switched off";
  EXPECT_EQ(g.e.find("FollowsButton"), nullptr) << "its button is off";
  engine::SceneObject* target = g.e.find("Target");
  target->transform().setPosition({5, 0, -1});
  g.run(1 / 60.f);
  EXPECT_LT(engine::Vec3::distance(g.e.find("Follower")->transform().position(), {5, 0, -1}), 1e-4f);
  // The mist goes four seconds after it shows.
  engine::SceneObject* mist = nullptr;
  for (const auto& o : g.e.objects())
    if (o->name() == "Mist") mist = o.get();
  ASSERT_NE(mist, nullptr);
  mist->setActive(true);
  g.run(3.9f);
  EXPECT_TRUE(mist->activeSelf());
  g.run(0.2f);
  EXPECT_FALSE(mist->activeSelf());
}

}  // namespace

namespace {

// Level 13: the cobweb over Mom's dresser stays while she dusts there with the child elsewhere, and
// goes as she comes to dust it once the child has been in her room; the cleaning then switches off.
TEST(Activity, MomDustsHerDresserCobwebOnlyOnceTheChildIsInHerRoom) {
  Level g(13);
  const std::string level = "Level13(Clone)/";
  engine::SceneObject& web = *g.object(level + "Cobweb/Web");
  engine::SceneObject& mom = *g.e.find("Mom");
  const engine::Vec3 dresser = g.object(level + "M1")->transform().position();
  auto momAtDresser = [&] {
    for (float t = 0; t < 90; t += 0.1f) {
      if (engine::Vec3::distance(mom.transform().position(), dresser) < 0.8f) return true;
      g.run(0.1f);
    }
    return false;
  };
  ASSERT_TRUE(momAtDresser());
  g.run(2);
  EXPECT_TRUE(web.activeInHierarchy()) << "dusted with the child not there";

  engine::SceneObject& child = *g.e.find("Player");
  const engine::Vec3 childAt = child.transform().position();
  child.transform().setPosition(g.object(level + "DustArmer")->transform().position());
  g.run(0.3f);
  child.transform().setPosition(childAt);
  while (engine::Vec3::distance(mom.transform().position(), dresser) < 2) g.run(0.1f);  // she moves on
  ASSERT_TRUE(momAtDresser());
  g.run(1.3f);
  EXPECT_FALSE(web.activeInHierarchy()) << "gone as she dusts";
  g.run(1.2f);
  EXPECT_FALSE(g.object(level + "CleanRoom", false)->activeSelf());
}

}  // namespace

namespace {

// The parents' house's level-bound props: each is gone in the level its switch names and there in
// the others (the house serves every level).
TEST(LevelSwitches, TheHousePropsAreThereOnlyInTheLevelsTheyBelongTo) {
  struct Prop {
    const char* name;
    int onlyIn, goneIn;  // -1: no such level
  };
  const Prop props[] = {{"Wheelbarrow", 1, -1}, {"GameRoomBlind", -1, 3}, {"PuppyBall", -1, 4},
                        {"ClothesHeap", -1, 6},  {"HallPicture", -1, 9},  {"ChestFreezer", -1, 10}};
  for (int level : {1, 3, 4, 6, 9, 10}) {
    SCOPED_TRACE(level);
    Level g(level);
    for (const Prop& p : props) {
      const bool there = p.onlyIn != -1 ? level == p.onlyIn : level != p.goneIn;
      EXPECT_EQ(g.object(std::string("House/LevelProps/") + p.name)->activeSelf(), there) << p.name;
    }
    // The porch's door mat goes in level 8 only.
    EXPECT_TRUE(g.object("House/Rooms/Hall/DoorMat")->activeSelf());
  }
  Level g(8);
  EXPECT_FALSE(g.object("House/Rooms/Hall/DoorMat")->activeSelf());
}

// Level 10: the chocolates are picked up by walking onto them, in any order; each moves the hint
// bar on once (walking back over its place does not), and the bowl takes them.
TEST(Activity, TheDroppedChocolatesCountTheHintBarDownOnceEach) {
  Level g(10);
  const std::string level = "Level10(Clone)/";
  engine::SceneObject& child = *g.e.find("Player");
  auto hint = [&] { return g.object("Canvas/HUD/Hint/Bar/Text")->getComponent<engine::Text>()->text; };
  auto standOn = [&](const std::string& path) {
    child.transform().setPosition(g.object(path)->transform().position());
    g.run(1.2f);
  };
  const std::vector<std::string> hints = g.e.findObjectOfType<HintManager>()->HintArr;
  ASSERT_EQ(hints.size(), 5u);
  EXPECT_EQ(hint(), hints[0]);
  EXPECT_TRUE(g.object("Canvas/HUD/ChocolateTally")->activeInHierarchy());
  const engine::Vec3 start = child.transform().position();
  int step = 0;
  for (int i : {2, 0, 1}) {
    SCOPED_TRACE(i);
    const std::string chocolate = level + "Chocolate" + std::to_string(i);
    standOn(chocolate);
    EXPECT_EQ(hint(), hints[++step]);
    EXPECT_FALSE(g.object(chocolate + "/Lying")->activeSelf());
    EXPECT_FALSE(g.object(chocolate + "/PickUp")->activeSelf()) << "picked up and put away";
    for (int slot = 0; slot < 3; ++slot)
      EXPECT_EQ(g.object("Canvas/HUD/ChocolateTally/Slot" + std::to_string(slot))->getComponent<engine::Image>()->sprite.file ==
                    "hud_chocolate.png",
                slot == i || (slot == 2 && step > 1) || (slot == 0 && step > 2))
          << "the tally's slot " << slot;
    child.transform().setPosition(start);
    g.run(0.3f);
    standOn(chocolate);  // back over the same place
    EXPECT_EQ(hint(), hints[step]);
    if (step < 3) {  // some of them are not all of them
      standOn(level + "FeedPuppy");
      EXPECT_FALSE(g.object("Canvas/HUD/Items/UsePanel/UseButton")->activeInHierarchy())
          << "the bowl takes them with " << step << " of the three";
      child.transform().setPosition(start);
      g.run(0.3f);
    }
  }
  standOn(level + "FeedPuppy");
  EXPECT_TRUE(g.object("Canvas/HUD/Items/UsePanel/UseButton")->activeInHierarchy()) << "the bowl takes them";
}

// The bathroom's washing machine, run by the child walking up to it: the door swings open, the
// laundry goes in, the door shuts, the drum turns, the door opens and the clean laundry lands in
// the basket with the done light on.
TEST(Activity, TheWashingMachineRunsAWashAsTheChildComesUp) {
  Level g(12);
  const std::string machine = "House/Rooms/Bathroom/WashingMachine/";
  engine::SceneObject& door = *g.object(machine + "Door");
  engine::SceneObject& drum = *g.object(machine + "Drum");
  auto doorYaw = [&] { return std::abs(door.transform().localEulerAngles().y); };
  const engine::Quat drumAtRest = drum.transform().localRotation();
  EXPECT_LT(doorYaw(), 1) << "shut before";
  g.e.find("Player")->transform().setPosition(g.object("Level12(Clone)/Laundry")->transform().position());
  g.run(0.6f);
  EXPECT_GT(doorYaw(), 90) << "open for the laundry";
  g.run(1.2f);
  EXPECT_FALSE(g.object(machine + "DirtyLaundry")->activeSelf());
  EXPECT_LT(doorYaw(), 1) << "shut for the wash";
  g.run(1.0f);
  EXPECT_LT(std::abs(engine::Quat::dot(drumAtRest, drum.transform().localRotation())), 0.999f) << "the drum turns";
  g.run(3.0f);
  EXPECT_GT(doorYaw(), 90) << "open again";
  EXPECT_TRUE(g.object(machine + "DoneLight")->activeSelf());
  engine::SceneObject& clean = *g.object(machine + "CleanLaundry");
  EXPECT_TRUE(clean.activeSelf());
  EXPECT_LT(engine::Vec3::distance(clean.transform().localPosition(), {0.62f, 0.3f, 0.42f}), 0.01f) << "in the basket";
}

// An episode's last level: the win card has no Next (its DisableNext takes it away), and Retry
// and Home stay centred on the card, side by side (the row lays itself out again, so the lift of
// the two is the row's to place).
TEST(Activity, TheLastLevelsWinCardHasNoNextAndItsTwoButtonsStayCentred) {
  for (int level : {13, 14}) {
    SCOPED_TRACE(level);
    Level g(level);
    g.hud().ShowLevelWin();
    g.run(0.5f);
    g.e.system<engine::UiSystem>()->layout();
    const std::string card = "Canvas/HUD/LevelWin/Card";
    auto rect = [&](const std::string& path) { return g.object(path)->getComponent<engine::RectTransform>()->screenRect(); };
    const bool last = level == 14;
    EXPECT_EQ(g.object(card + "/Buttons/NextButton")->activeSelf(), !last);
    EXPECT_EQ(g.object(card + "/Buttons/NextButton")->getComponent<DisableNext>()->enabled(), last);
    const engine::Rect whole = rect(card), home = rect(card + "/Buttons/HomeButton");
    const engine::Rect rightmost = rect(card + (last ? "/Buttons/RetryButton" : "/Buttons/NextButton"));
    EXPECT_NEAR(home.x - whole.x, whole.x + whole.width - (rightmost.x + rightmost.width), 1.0f) << "centred";
  }
}

}  // namespace
