// The real menu scene as a player meets it: the story board (first start, swipes, dots, the
// slideshow, the last page's button), the back key on every panel, and the mission texts of the
// loading overlays, each episode its own.
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"
#include "game/ui/hud/AssistantText.h"
#include "game/ui/menu/EpisodeManager.h"
#include "game/ui/menu/LevelDescription.h"
#include "game/ui/menu/MainMenu.h"
#include "game/ui/menu/Paging.h"
#include "game/ui/menu/RateUsPrompt.h"
#include "game_test_support.h"

namespace {

// Runs a whole game on the real menu scene and drives it through the input service, as a player
// would. load() must come first: it finds the menu and the story board's pager, which the tests
// then read directly. Each input helper also runs the frames in which the game reacts, so a test
// can check the result straight after the call.
struct Menu {
  explicit Menu(const std::string& name, bool keepData = false) : game(name, PRANKHOUSE_SOURCE_ASSETS, keepData) {}
  // An ASSERT leaves only the function it stands in, so after a failure here the test itself runs
  // on, with menu or paging possibly still null.
  void load() {
    ASSERT_TRUE(game.load("Menu"));
    game.run(0.1f);
    menu = game.e.findObjectOfType<MainMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->storyBoard);
    paging = menu->storyBoard->getComponent<Paging>();
  }
  // Looks the path up afresh on each call, so a panel that has been closed counts as not shown and
  // one opened again counts as shown.
  bool shown(const std::string& path) { return game.e.find(path) != nullptr; }
  engine::Input& input() { return *game.e.service<engine::Input>(); }
  // A finger (or, with `mouse`, the mouse's button) from one screen x to another across the
  // middle of the story's pictures.
  void swipe(float fromX, float toX, bool mouse = false) {
    // Phase 0 presses, 1 moves and 2 releases. The mouse is moved in every phase, but its button
    // changes only on press and release.
    auto at = [&](float x, int phase) {
      if (!mouse) {
        if (phase == 0) input().touchDown(4, {x, 360});
        else if (phase == 1) input().touchMove(4, {x, 360});
        else input().touchUp(4, {x, 360});
        return;
      }
      input().mouseMove({x, 360});
      if (phase != 1) input().mouseButton(engine::MouseButton::Left, phase == 0);
    };
    at(fromX, 0);
    game.run(1 / 60.f);
    // Ten moves, one per frame, make a drag instead of a jump: from 800 to 500 the finger passes
    // 770, 740 and so on down to 500. The product is a float, so dividing by 10 loses nothing.
    for (int i = 1; i <= 10; ++i) {
      at(fromX + (toX - fromX) * i / 10, 1);
      game.run(1 / 60.f);
    }
    at(toX, 2);
    game.run(2 / 60.f);
  }
  // Taps where the button really lies on the screen, so one that can't be hit fails with the
  // reason from buttonPoint. The layout is brought up to date first, because a panel may have
  // opened since the last one. The button must be shown, as the found object is used without a
  // check.
  void tapButton(const std::string& path) {
    engine::Vec2 at;
    std::string why;
    auto* ui = game.e.system<engine::UiSystem>();
    ui->layout();
    ASSERT_TRUE(ui->buttonPoint(*game.e.find(path)->getComponent<engine::Button>(), at, why)) << path << ": " << why;
    input().touchDown(5, at);
    game.run(1 / 60.f);
    input().touchUp(5, at);
    game.run(1 / 60.f);
  }
  void back() {
    input().tapKey(engine::Key::Escape);
    game.run(2 / 60.f);
  }
  float stripX() const { return paging->stripX(); }
  gametest::FullGame game;
  MainMenu* menu = nullptr;
  Paging* paging = nullptr;
};

TEST(StoryBoard, ShownOnceOnTheFirstStartThenFromTheStoryButton) {
  std::string dataDir;
  {
    // The inner block ends the first game before the second one opens the same data.
    Menu m("story-first");
    m.load();
    dataDir = m.game.f.dataDir;
    EXPECT_TRUE(m.shown("Canvas/StoryBoard"));
    EXPECT_EQ(PreferenceManager::getStoryBoardShown(), true);
    m.tapButton("Canvas/StoryBoard/Skip");
    EXPECT_FALSE(m.shown("Canvas/StoryBoard"));
  }
  // Same name and keepData set: the saved mark that the story was shown survives, as it would over
  // a restart.
  Menu again("story-first", true);
  again.load();
  EXPECT_FALSE(again.shown("Canvas/StoryBoard")) << "told once";
  again.tapButton("Canvas/MainPanel/Story");
  EXPECT_TRUE(again.shown("Canvas/StoryBoard"));
  EXPECT_EQ(again.paging->CurrentPage, 0);
}

TEST(StoryBoard, SwipesTurnOnePageDotsJumpAndTheLastPageHasItsButton) {
  Menu m("story-paging");
  m.load();
  ASSERT_NE(m.paging, nullptr);
  // With the slideshow off, only the swipes and taps below can turn a page.
  m.paging->Auto_Play = false;
  m.paging->ResetAll();
  m.game.run(2 / 60.f);
  const float W = m.paging->pageWidth();
  ASSERT_EQ(m.paging->Pages, 5);
  ASSERT_EQ(m.paging->Buttons.size(), 5u);
  EXPECT_EQ(m.paging->Buttons.front()->gameObject().name(), "5") << "dots are made last page first";
  EXPECT_EQ(m.paging->ImagePage.front()->sprite.file, "story_1.png");

  m.swipe(800, 500);  // to the left: the next page
  EXPECT_EQ(m.paging->CurrentPage, 1);
  // The strip moves left by one page width per page, so page index n rests at -n * W.
  EXPECT_FLOAT_EQ(m.stripX(), -W);
  m.swipe(500, 800);  // to the right: back
  EXPECT_EQ(m.paging->CurrentPage, 0);
  m.swipe(800, 500, true);  // the same with the mouse
  EXPECT_EQ(m.paging->CurrentPage, 1);
  m.swipe(500, 800, true);
  EXPECT_EQ(m.paging->CurrentPage, 0);
  m.swipe(500, 800);  // on the first page it stays
  EXPECT_EQ(m.paging->CurrentPage, 0);
  EXPECT_FLOAT_EQ(m.stripX(), 0);
  EXPECT_FALSE(m.shown("Canvas/StoryBoard/Start"));

  // Dots are named from 1 while CurrentPage counts from 0, so dot 5 leads to page 4.
  m.tapButton("Canvas/StoryBoard/Dots/5");  // the dot of the last page
  EXPECT_EQ(m.paging->CurrentPage, 4);
  EXPECT_FLOAT_EQ(m.stripX(), -4 * W);
  // The dots run backwards: page 4 of 5 has its dot at 5 - 1 - 4 = 0, and page 0 has its dot at
  // index 4.
  EXPECT_EQ(m.paging->Buttons[0]->graphic()->color.r, Paging::kDotOn.r) << "its dot is white";
  EXPECT_EQ(m.paging->Buttons[4]->graphic()->color.r, Paging::kDotOff.r);
  EXPECT_TRUE(m.shown("Canvas/StoryBoard/Start")) << "the last page shows its button";
  m.swipe(800, 500);  // past the last page: the first
  EXPECT_EQ(m.paging->CurrentPage, 0);
  EXPECT_FALSE(m.shown("Canvas/StoryBoard/Start"));

  m.tapButton("Canvas/StoryBoard/Dots/5");
  m.tapButton("Canvas/StoryBoard/Start");
  EXPECT_FALSE(m.shown("Canvas/StoryBoard")) << "the last page's button closes the story";
  EXPECT_TRUE(m.shown("Canvas/MainPanel"));
}

TEST(StoryBoard, TheSlideshowShowsEachPageForItsWholeSecondsAndStopsOnTheLast) {
  Menu m("story-auto");
  m.load();
  m.paging->AutoPlayDelay = 2.5f;  // shown for 3 s each
  m.paging->Auto_Play = true;
  m.paging->ResetAll();
  // 2.8 s is past the 2.5 s delay but short of the full 3 s, so the first page must still be
  // there; at 3.4 s the second has come.
  m.game.run(2.8f);
  EXPECT_EQ(m.paging->CurrentPage, 0);
  m.game.run(0.6f);
  EXPECT_EQ(m.paging->CurrentPage, 1);
  m.game.run(0.5f);  // the animated scroll has arrived
  EXPECT_FLOAT_EQ(m.stripX(), -m.paging->pageWidth());
  // This goes on to about 16.9 s. At 3 s a page the last one comes at about 12 s, and a show that
  // went round would have left it by 15 s.
  m.game.run(13);
  EXPECT_EQ(m.paging->CurrentPage, 4) << "the last page stays in view";
  EXPECT_FLOAT_EQ(m.stripX(), -4 * m.paging->pageWidth());
  EXPECT_TRUE(m.shown("Canvas/StoryBoard/Start"));
  EXPECT_FALSE(m.paging->Auto_Play);
  m.tapButton("Canvas/StoryBoard/Replay");  // the strip rebuilt, from page 1, playing again
  EXPECT_EQ(m.paging->CurrentPage, 0);
  // Still five dots: rebuilding replaces the old ones instead of adding to them.
  EXPECT_EQ(m.paging->Buttons.size(), 5u);
  EXPECT_TRUE(m.paging->Auto_Play);
}

TEST(MenuBack, TheBackKeyClosesWhatIsOpenAndOnTheMainPanelAsksBeforeQuitting) {
  Menu m("menu-back");
  m.load();
  m.back();  // the story board of the first start
  EXPECT_FALSE(m.shown("Canvas/StoryBoard"));
  struct Case {
    const char* open;      // the button that opens it
    const char* panel;     // what it shows
  };
  // Each round has to end on the main panel, since the next round's button is there.
  for (Case c : {Case{"Canvas/MainPanel/Settings", "Canvas/SettingPanel"}, Case{"Canvas/MainPanel/Gift", "Canvas/RewardedPanel"},
                 Case{"Canvas/MainPanel/Story", "Canvas/StoryBoard"}, Case{"Canvas/MainPanel/Playbtn", "Canvas/LevelScreen"}}) {
    m.tapButton(c.open);
    ASSERT_TRUE(m.shown(c.panel)) << c.panel;
    m.back();
    EXPECT_FALSE(m.shown(c.panel)) << c.panel;
    EXPECT_TRUE(m.shown("Canvas/MainPanel")) << c.panel;
    EXPECT_FALSE(m.game.e.quitRequested());
  }
  // A difficulty panel: back to the panel menu first, then off the level screen; one BACK shows.
  m.tapButton("Canvas/MainPanel/Playbtn");
  m.tapButton("Canvas/LevelScreen/EpisodeMenu/Easy");
  EXPECT_FALSE(m.shown("Canvas/LevelScreen/Panels/Panel0/Back"));
  m.back();
  EXPECT_TRUE(m.shown("Canvas/LevelScreen/EpisodeMenu"));
  EXPECT_TRUE(m.shown("Canvas/LevelScreen"));
  m.tapButton("Canvas/LevelScreen/EpisodeMenu/Easy");
  // The level screen's own button takes the same single step as the key: from the difficulty panel
  // to the episode menu.
  m.tapButton("Canvas/LevelScreen/Back");
  EXPECT_TRUE(m.shown("Canvas/LevelScreen/EpisodeMenu"));
  m.back();
  EXPECT_FALSE(m.shown("Canvas/LevelScreen"));
  // The main panel: the exit panel, whose back stays and whose QUIT quits.
  m.back();
  EXPECT_TRUE(m.shown("Canvas/ExitPanel"));
  EXPECT_FALSE(m.game.e.quitRequested());
  m.back();
  EXPECT_FALSE(m.shown("Canvas/ExitPanel"));
  // The last back closed the exit panel, so this one opens it again for its Quit button.
  m.back();
  m.tapButton("Canvas/ExitPanel/Box/Quit");
  EXPECT_TRUE(m.game.e.quitRequested());
}

TEST(MenuLocks, PadlocksShowOnlyOverLockedPanels) {
  // Index 1 leaves both padlocks on, 6 is the first without Medium's and 11 the first without
  // Hard's.
  for (int index : {1, 6, 11}) {
    Menu m("menu-locks-" + std::to_string(index));
    PreferenceManager::setLevelLockingIndex(index);
    m.load();
    // Fresh data opens the story board, so the handler is called directly instead of closing that
    // first.
    m.menu->OnPlayButtonPressed();
    EXPECT_EQ(m.shown("Canvas/LevelScreen/EpisodeMenu/Medium/Lock"), index <= 5) << index;
    EXPECT_EQ(m.shown("Canvas/LevelScreen/EpisodeMenu/Hard/Lock"), index <= 10) << index;
  }
}

TEST(MenuCounters, TheBalanceAndPowerUpChargesShow) {
  Menu m("menu-counters");
  m.load();
  PreferenceManager::SetCurrentBalance(250);
  PreferenceManager::SetStunCounter(3);
  PreferenceManager::SetInvisibleCounter(1);
  // The values change after the menu has loaded, so the labels have to follow while it runs.
  m.game.run(2 / 60.f);
  EXPECT_EQ(m.menu->CoinsValue->text, "250");
  EXPECT_EQ(m.menu->stunText->text, "3");
  EXPECT_EQ(m.menu->stealthText->text, "1");
}

// The mission on the loading overlay: the level about to be played, in its own episode's words.
TEST(MissionText, EachEpisodeTellsItsOwnLevelsAndAReplayItsLevel) {
  struct Case {
    int episode, savedLevel, replay;
    std::string expected;
  };
  // Levels count from 1 and the texts from 0, so saved level 4 reads entry 3. A replay of 0 means
  // none; otherwise it wins over the saved level, as 3 does over 5. Episode 0 uses episode 1's
  // texts, and episode 2 has one text of its own.
  for (const Case& c : {Case{1, 1, 0, AssistantText::InstructionEp1[0]}, Case{0, 4, 0, AssistantText::InstructionEp1[3]},
                        Case{1, 5, 3, AssistantText::InstructionEp1[2]},
                        Case{3, 2, 0, AssistantText::InstructionEp3[1]},
                        Case{2, 3, 0, MainMenu::kExploreText}}) {
    Menu m("mission-" + std::to_string(c.episode) + "-" + std::to_string(c.savedLevel));
    m.load();
    // The episode and replay level are static and outlive each game, so every case sets both.
    Constant::CurrEP = c.episode;
    Constant::ReplayLevel = c.replay;
    PreferenceManager::setCurrentLevel(c.savedLevel);
    m.menu->LoadingAndDescription();
    EXPECT_EQ(m.menu->DescriptionText->text, c.expected) << c.episode << "/" << c.savedLevel << "/" << c.replay;
  }
}

TEST(RateUs, AskedOnceAfterThreeWinsAndNeverAfterARating) {
  gametest::GameFixture f("rate-us");
  PreferenceManager::setLevelLockingIndex(3);  // two levels won
  EXPECT_FALSE(RateUsPrompt::askNow(false));
  // The index is the highest open level, one more than the levels won: 4 means three wins.
  PreferenceManager::setLevelLockingIndex(4);
  // A refusal here doesn't use up the single prompt, as the next call shows.
  EXPECT_FALSE(RateUsPrompt::askNow(true)) << "not over the episode's end card";
  EXPECT_TRUE(RateUsPrompt::askNow(false));
  EXPECT_FALSE(RateUsPrompt::askNow(false)) << "once";
  // A separate set of data, so the prompt already used above can't be the cause of the refusal.
  // Index 8 is well past three wins, which leaves only the rating to explain it.
  gametest::GameFixture rated("rate-us-rated");
  PreferenceManager::setLevelLockingIndex(8);
  PreferenceManager::setHasRated();
  EXPECT_FALSE(RateUsPrompt::askNow(false));
}

}  // namespace
