// In the real game-play scene: the pause card's settings, stored and applied at once, its mission
// panel, and the win card at the end of an episode.
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Widgets.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"
#include "game/ui/hud/AssistantText.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/menu/MainMenu.h"
#include "game_test_support.h"

namespace {

// Runs the real GamePlay scene at a chosen level of episode 1 and works it the way a player would,
// by pressing buttons found by their object path. Each press is then checked in up to three
// places: the stored preferences, the live engine state, and which cards can be found in the
// scene. The level is set before the scene loads, because the scene is built from it. The last
// test skips this helper and loads the Menu scene directly, with the saved progress prepared
// first.
struct Play {
  Play(const std::string& name, int level) : game(name, PRANKHOUSE_SOURCE_ASSETS) {
    Constant::CurrEP = 1;
    PreferenceManager::setCurrentLevel(level);
    game.load("GamePlay");
    game.run(0.2f);
    hud = game.e.findObjectOfType<HUD>();
  }
  bool shown(const std::string& path) { return game.e.find(path) != nullptr; }
  void click(const std::string& path) {
    engine::SceneObject* o = game.e.find(path);
    // A fatal failure leaves only this helper, not the calling test, so the path is printed to
    // tell which press went wrong.
    ASSERT_NE(o, nullptr) << path;
    EXPECT_TRUE(o->getComponent<engine::Button>()->click()) << path;
  }
  gametest::FullGame game;
  HUD* hud = nullptr;
};

const std::string P = "Canvas/HUD/Pause/";

TEST(PauseSettings, ChangedOnThePauseCardStoredAndAppliedAtOnce) {
  Play p("pause-settings", 3);
  p.hud->OnPausePressed();
  p.click(P + "Card/SettingsButton");
  ASSERT_TRUE(p.shown(P + "Settings"));
  EXPECT_FALSE(p.shown(P + "Card")) << "the settings take the card's place";
  // No frame runs between these presses and the checks, so a setting that waited for the next
  // update would fail. Music gets one press and effects two, so they end on different values and a
  // mix-up between them would show.
  p.click(P + "Settings/Box/Music/Minus");
  p.click(P + "Settings/Box/Effects/Minus");
  p.click(P + "Settings/Box/Effects/Minus");
  // Read after the volume presses, so the +2 below counts only the sensitivity and invert presses,
  // one each.
  int revision = PreferenceManager::settingsRevision;
  p.click(P + "Settings/Box/Sensitivity/Plus");
  p.click(P + "Settings/Box/InvertY/Box");
  EXPECT_EQ(PreferenceManager::getMusicVolume(), 70);
  EXPECT_EQ(PreferenceManager::getEffectsVolume(), 80);
  EXPECT_EQ(PreferenceManager::getLookSensitivity(), 125);
  EXPECT_TRUE(PreferenceManager::getInvertY());
  EXPECT_EQ(PreferenceManager::settingsRevision, revision + 2) << "the look picks the change up in its next frame";
  auto* audio = p.game.e.system<engine::AudioSystem>();
  // Stored volumes are percentages while the audio groups take a factor: 70 becomes 0.7.
  EXPECT_FLOAT_EQ(audio->groupVolume(engine::AudioGroup::Music), 0.7f);
  EXPECT_FLOAT_EQ(audio->groupVolume(engine::AudioGroup::Effects), 0.8f);
  EXPECT_EQ(p.game.e.find(P + "Settings/Box/Music/Value")->getComponent<engine::Text>()->text, "70%");
  EXPECT_TRUE(p.shown(P + "Settings/Box/Window")) << "a desktop offers the window size";
  p.click(P + "Settings/Box/Window/Plus");
  // The preference holds a position in the list of sizes, not pixels; the label shows what it
  // stands for.
  EXPECT_EQ(PreferenceManager::getWindowSize(), 1);
  EXPECT_EQ(p.game.e.find(P + "Settings/Box/Window/Value")->getComponent<engine::Text>()->text, "1600 x 900");
  p.click(P + "Settings/Box/Back");
  EXPECT_FALSE(p.shown(P + "Settings"));
  EXPECT_TRUE(p.shown(P + "Card"));
  EXPECT_EQ(p.game.e.time().timeScale, 0) << "still paused";
}

TEST(PauseSettings, TheMissionPanelTellsTheLevelAndKeepsThePause) {
  Play p("pause-mission", 3);
  ASSERT_TRUE(p.game.e.findWithTag("AssistantPanel")) << "the briefing is up as the level opens";
  p.hud->OnPausePressed();
  p.click(P + "Card/MissionButton");
  // The press itself succeeds, since click() expects that; it just opens nothing while the
  // briefing is up.
  EXPECT_FALSE(p.shown(P + "Mission")) << "never over the assistant's briefing";
  EXPECT_TRUE(p.shown(P + "Card"));
  p.click(P + "Card/Buttons/ResumeButton");
  p.game.playStart();
  p.hud->OnPausePressed();
  p.click(P + "Card/MissionButton");
  ASSERT_TRUE(p.shown(P + "Mission"));
  EXPECT_FALSE(p.shown(P + "Card"));
  // Levels count from 1 and the texts from 0, so level 3 reads entry 2.
  EXPECT_EQ(p.game.e.find(P + "Mission/Box/Description")->getComponent<engine::Text>()->text, AssistantText::InstructionEp1[2]);
  p.click(P + "Mission/Box/Continue");
  EXPECT_FALSE(p.shown(P + "Mission"));
  EXPECT_TRUE(p.shown(P + "Card"));
  EXPECT_EQ(p.game.e.time().timeScale, 0) << "back on the pause card, still paused";
}

TEST(EpisodeEnd, TheLastLevelsWinCardHasNoNextAndLeadsToTheMenu) {
  struct Case {
    int level;
    bool ends;
  };
  // Level 13 is the counter-example: it must still offer Next and leave the episode unfinished.
  for (Case c : {Case{13, false}, Case{14, true}}) {
    Play p("episode-end-" + std::to_string(c.level), c.level);
    p.hud->ShowLevelWin();
    p.game.run(0.1f);
    EXPECT_EQ(p.shown("Canvas/HUD/LevelWin/Card/Buttons/NextButton"), !c.ends) << c.level;
    EXPECT_EQ(p.shown("Canvas/HUD/LevelWin/EpisodeComplete"), c.ends) << c.level;
    EXPECT_EQ(PreferenceManager::getEpisodeComplete(1), c.ends) << c.level;
    if (!c.ends) continue;
    p.click("Canvas/HUD/LevelWin/EpisodeComplete/Card/Buttons/MenuButton");
    std::string requested;
    // Hooking in after the click is early enough, because the switch is requested during the
    // frames that follow.
    p.game.e.onSceneSwitch = [&](const std::string& scene) { requested = scene; };
    p.game.run(2.2f);
    EXPECT_EQ(requested, "Menu");
  }
}

TEST(EpisodeEnd, TheMenuMarksTheNextEpisodesEntry) {
  for (bool done : {false, true}) {
    gametest::FullGame g(std::string("episode-next-") + (done ? "done" : "open"), PRANKHOUSE_SOURCE_ASSETS);
    PreferenceManager::setStoryBoardShown();
    if (done) PreferenceManager::setEpisodeComplete(1);
    ASSERT_TRUE(g.load("Menu"));
    g.run(0.1f);
    EXPECT_EQ(g.e.find("Canvas/MainPanel/BottomBar/Episode2/Next") != nullptr, done);
    // Finishing episode 1 marks only the episode right after it, so this entry stays unmarked in
    // both rounds.
    EXPECT_EQ(g.e.find("Canvas/MainPanel/BottomBar/Episode3/Next"), nullptr);
  }
}

}  // namespace
