// The assistant's briefing: typed out on game time, closed into play, texts past a table's end.
#include <string>

#include "engine/ui/Widgets.h"
#include "game/core/Constant.h"
#include "game/core/LevelSpawner.h"
#include "game/enemy/WayPointMovement.h"
#include "game/ui/hud/Assistant.h"
#include "game/ui/hud/AssistantText.h"
#include "game_test_support.h"

namespace {

// Runs the assistant's panel in a small hand-built object tree, stepping the engine in frames of
// 1/60 s so that typed text can be measured against elapsed time. A test that depends on statics
// such as the current level or the attempt count sets them after building the fixture and before
// start() activates the panel. It then ends the briefing with onCloseTap() or Skip(), and reads
// the outcome from the pause, joystick and panel objects. The last test needs no scene and checks
// the text tables directly.
struct Briefing {
  Briefing() : f("assistant-briefing") {
    engine::registerEngineTypes(f.e.types());
    auto* root = f.e.createObject("Root");
    pause = f.e.createObject("Pause", root);
    joystick = f.e.createObject("Joystick", root);
    pause->setActive(false);
    joystick->setActive(false);
    panelObject = f.e.createObject("AssistantPanel", root);
    panelObject->setActive(false);  // filled in first, as the scene loader would
    box = f.e.createObject("Box", panelObject);
    skip = f.e.createObject("Skip", panelObject);
    text = box->addComponent<engine::Text>();
    assistant = panelObject->addComponent<Assistant>();
    assistant->instruction = text;
    assistant->Panel = box;
    assistant->pauseObject = pause;
    assistant->joyStick = joystick;
    assistant->skipBtn = skip;
    Assistant::Active.add(this, &Briefing::closed);
  }
  // The event is static and outlives the fixture, so the same object and method pair must come off
  // again; a leftover entry would call closed() on a destroyed Briefing.
  ~Briefing() { Assistant::Active.remove(this, &Briefing::closed); }
  void start() {
    panelObject->setActive(true);
    f.e.frame(1 / 60.f);
  }
  // The frame count is cut to a whole number: 0.5 s gives 30 frames, and a remainder shorter than
  // a frame is dropped.
  void run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) f.e.frame(1 / 60.f);
  }
  void closed() { ++closedCount; }

  gametest::GameFixture f;
  engine::SceneObject *pause, *joystick, *panelObject, *box, *skip;
  engine::Text* text;
  Assistant* assistant;
  int closedCount = 0;
};

TEST(AssistantBriefing, TypesTheLevelsTextOneCharacterPerTwentiethSecond) {
  Briefing b;
  LevelSpawner::currentLevel = 3;
  b.start();
  // Levels count from 1 and the table from 0, so level 3 reads entry 2.
  const std::string full = AssistantText::InstructionEp1[2];
  b.run(1.0f);
  // At a twentieth of a second per character, one second types about 20; the bounds of 16 to 24
  // allow for the frames around the start.
  ASSERT_GT(b.text->text.size(), 15u);
  EXPECT_LT(b.text->text.size(), 25u);
  EXPECT_EQ(full.compare(0, b.text->text.size(), b.text->text), 0);
  b.f.e.time().timeScale = 0;  // typing waits while the game is stopped
  std::string stopped = b.text->text;
  b.run(1.0f);
  EXPECT_EQ(b.text->text, stopped);
  b.f.e.time().timeScale = 1;
  // This is the time for the whole text although part is already typed, so the rest finishes with
  // time to spare.
  b.run(full.size() * Assistant::kSecondsPerCharacter);
  EXPECT_EQ(b.text->text, full);
}

TEST(AssistantBriefing, TheOpeningsEndClosesTheBriefingIntoPlayOnce) {
  Briefing b;
  b.start();
  EXPECT_FALSE(b.skip->activeSelf());  // the first level after launch offers no skip
  b.run(0.5f);
  WayPointMovement::getReady = true;  // as the opening flight does when it ends, then it closes the panel
  b.assistant->onCloseTap();
  b.f.e.frame(1 / 60.f);
  EXPECT_TRUE(b.pause->activeSelf());
  EXPECT_TRUE(b.joystick->activeSelf());
  EXPECT_FALSE(b.panelObject->activeSelf());
  EXPECT_TRUE(WayPointMovement::getReady);
  EXPECT_EQ(b.closedCount, 1);
  // Reopened during play: the whole paragraph at once, closed again without a second hand-over.
  b.assistant->ShowAssistant();
  // No frame has run since ShowAssistant(), so typing cannot have produced this text.
  EXPECT_EQ(b.text->text, AssistantText::InstructionEp1[0]);
  // Switched off by hand so that the next close would be caught turning it on again. The closed
  // event still comes on both closes, hence a count of 2.
  b.pause->setActive(false);
  b.assistant->onCloseTap();
  EXPECT_FALSE(b.pause->activeSelf());
  EXPECT_EQ(b.closedCount, 2);
}

TEST(AssistantBriefing, SkipHandsOverOnTheNextFrame) {
  Briefing b;
  Constant::Count = 2;  // a retried level offers the skip
  b.start();
  EXPECT_TRUE(b.skip->activeSelf());
  b.assistant->Skip();
  b.f.e.frame(1 / 60.f);
  EXPECT_TRUE(b.joystick->activeSelf());
  EXPECT_FALSE(b.panelObject->activeSelf());
}

TEST(AssistantText, EachEpisodesTableAndNothingPastItsEnds) {
  struct Case {
    int episode, level;
    std::string text;
  };
  // Levels count from 1, so episode 2's level 5 reads entry 4. Level 0, a negative level and a
  // level past the end must give an empty text.
  const Case cases[] = {
      {0, 1, "You are standing outside of your house, you need to enter the House."},
      {1, 14, "Collect Remote Plane from your bedroom. And play with it outside the house"},
      {0, 15, ""},
      {0, 0, ""},
      {2, 5, AssistantText::InstructionEp2[4]},
      {2, 9, AssistantText::InstructionEp2[8]},
      {2, 10, ""},
      {3, 4, "There is a secret basement in this house. Find out.\n"},
      {3, 6, ""},
      {3, -1, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AssistantText::instruction(c.episode, c.level), c.text) << c.episode << "/" << c.level;
  EXPECT_EQ(AssistantText::instructionEp1At(14), "");  // the text after the last level
  for (const std::string& briefing : AssistantText::InstructionEp2) EXPECT_FALSE(briefing.empty()) << "a level with no mission";
}

}  // namespace
