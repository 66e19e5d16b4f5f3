// The real menu scene: level buttons, episode entries, lock marks and stored settings.
#include <string>
#include <vector>

#include "engine/prefs/KeyValueStore.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widgets.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"
#include "game/ui/menu/EpisodeManager.h"
#include "game/ui/menu/MainMenu.h"
#include "game/ui/menu/SettingStepper.h"
#include "game_test_support.h"

namespace {

const std::string kAssets = PRANKHOUSE_TEST_FIXTURES "/../../assets";

struct Menu {
  explicit Menu(const std::string& name) : game(name, kAssets) {
    game.e.onSceneSwitch = [this](const std::string& scene) { requested.push_back(scene); };
  }
  bool load() {
    if (!game.load("Menu")) return false;
    game.run(0.1f);
    menu = game.e.findObjectOfType<MainMenu>();
    return menu != nullptr;
  }
  std::string firstSwitch() const { return requested.empty() ? "" : requested.front(); }
  // The loading bar takes a few frames before the scene switches; gives up after a second.
  void untilSwitch() {
    for (int i = 0; i < 60 && requested.empty(); ++i) game.e.frame(1 / 60.f);
  }
  engine::SceneObject* at(const std::string& path) { return game.e.find(path); }
  gametest::FullGame game;
  MainMenu* menu = nullptr;
  std::vector<std::string> requested;
};

// Each episode has its own unlock index: episode 1's "LevelLocked" (as earlier versions saved it)
// never opens a level of episode 2 or 3, nor theirs one of episode 1.
TEST(MenuLevelSelect, LevelButtonsStartOnlyLevelsTheEpisodeUnlockedAndHas) {
  struct Case {
    int episode, lock1, lock2, lock3, pressed, ep3Levels;
    bool starts;
  };
  const Case cases[] = {
      {0, 1, 1, 1, 1, 5, true},  {0, 1, 9, 9, 2, 5, false}, {1, 4, 1, 1, 4, 5, true}, {0, 4, 1, 1, 5, 5, false},
      {2, 14, 1, 1, 2, 5, false},  // episode 1's progress opens nothing in episode 2
      {2, 1, 3, 1, 3, 5, true},    {3, 14, 1, 4, 4, 5, true},  {3, 1, 1, 14, 6, 5, false},  // past its last
      {3, 1, 1, 14, 3, 0, false},  // episode 3 without levels
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("episode " + std::to_string(c.episode) + " pressed " + std::to_string(c.pressed));
    Menu m("menu-buttons");
    ASSERT_TRUE(m.load());
    m.game.e.prefs().setInt("LevelLocked", c.lock1);
    m.game.e.prefs().setInt("LevelLocked2", c.lock2);
    m.game.e.prefs().setInt("LevelLocked3", c.lock3);
    Constant::CurrEP = c.episode;
    m.menu->levelsInEpisode = {14, 5, c.ep3Levels};
    m.menu->BtnPressed(c.pressed);
    EXPECT_EQ(m.at("Canvas/WaitingBG") != nullptr, c.starts);
    EXPECT_EQ(PreferenceManager::getCurrentLevel(), c.starts ? c.pressed : 1);
    m.untilSwitch();
    EXPECT_EQ(m.firstSwitch(), c.starts ? "GamePlay" : "");
  }
}

// An entry resumes at the level saved for its episode, under "Level2" / "Level3"; a finished
// episode (its win saved the level after its last) resumes at its last level.
TEST(MenuLevelSelect, EpisodeEntriesResumeAtTheirEpisodesSavedLevel) {
  struct Case {
    int entry, levelsBuilt, savedLevel, resumesAt;  // 0: stays in the menu
  };
  const Case cases[] = {{2, 0, 1, 0}, {2, 5, 1, 1}, {2, 5, 6, 5}, {3, 0, 1, 0}, {3, 5, 4, 4}, {1, 14, 7, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE("episode " + std::to_string(c.entry) + " built " + std::to_string(c.levelsBuilt) + " saved " +
                 std::to_string(c.savedLevel));
    Menu m("menu-episodes");
    ASSERT_TRUE(m.load());
    Constant::CurrEP = c.entry == 1 ? 3 : 0;  // episode 1's entry plays it after another episode
    m.menu->levelsInEpisode[static_cast<std::size_t>(c.entry - 1)] = c.levelsBuilt;
    std::string key = "Level" + std::to_string(c.entry == 1 ? 0 : c.entry);
    m.game.e.prefs().setInt(key, c.savedLevel);
    const char* entries[] = {"Episode1", "Episode2", "Episode3"};
    auto* entry = m.at(std::string("Canvas/MainPanel/BottomBar/") + entries[c.entry - 1]);
    ASSERT_TRUE(entry);
    if (c.levelsBuilt > 0) entry->getComponent<engine::Button>()->interactable = true;
    entry->getComponent<engine::Button>()->click();
    bool enters = c.resumesAt > 0;
    int episodeAfter = c.entry == 1 ? (enters ? 1 : 3) : (enters ? c.entry : 0);
    EXPECT_EQ(Constant::CurrEP, episodeAfter);
    EXPECT_EQ(m.game.e.prefs().getInt(key, 1), enters ? c.resumesAt : c.savedLevel);
    m.untilSwitch();
    EXPECT_EQ(m.firstSwitch(), enters ? "GamePlay" : "");
  }
}

TEST(MenuLevelSelect, TheLabButtonOpensTheScientistsLab) {
  Menu m("menu-lab");
  ASSERT_TRUE(m.load());
  ASSERT_TRUE(m.at("Canvas/MainPanel/Lab")->getComponent<engine::Button>()->click());
  EXPECT_EQ(m.at("Canvas/WaitingBG/Mission/Description")->getComponent<engine::Text>()->text, MainMenu::kLabText);
  m.untilSwitch();
  EXPECT_EQ(m.firstSwitch(), Constant::SCENE::GAME_PLAY_SCIENTIST);
}

// Starting a level shows the loading cover with its bar: it fills frame by frame, reads full
// before the switch, and the game-play scene follows.
TEST(MenuLevelSelect, StartingALevelFillsTheLoadingBarThenSwitches) {
  Menu m("menu-loading");
  ASSERT_TRUE(m.load());
  m.menu->BtnPressed(1);
  auto* fill = m.at("Canvas/WaitingBG/LoadingBar/Fill");  // found once the cover shows
  ASSERT_TRUE(fill);
  auto* bar = fill->getComponent<engine::Image>();
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->imageType, engine::ImageType::Filled);
  std::vector<float> fills{bar->fillAmount()};
  float atSwitch = -1;  // read as the switch begins, while the menu still stands
  m.game.e.onSceneSwitch = [&](const std::string& scene) {
    m.requested.push_back(scene);
    atSwitch = bar->fillAmount();
  };
  for (int i = 0; i < 60 && m.requested.empty(); ++i) {
    m.game.e.frame(1 / 60.f);
    if (m.requested.empty()) fills.push_back(bar->fillAmount());
  }
  ASSERT_EQ(m.firstSwitch(), "GamePlay");
  EXPECT_FLOAT_EQ(fills.front(), 0.0f);
  EXPECT_GE(fills.size(), 3u);  // the player sees it climb
  for (std::size_t i = 1; i < fills.size(); ++i) EXPECT_GE(fills[i], fills[i - 1]);
  EXPECT_FLOAT_EQ(atSwitch, 1.0f);
}

// An episode the game-play scene has no levels for shows "coming soon" and takes no presses; one
// with levels is open. Each episode is checked both ways, whatever the shipped scene holds.
TEST(MenuLevelSelect, EpisodesWithoutLevelsShowComingSoonAndRefusePresses) {
  for (int episode : {2, 3})
    for (int levels : {0, 5}) {
      SCOPED_TRACE("episode " + std::to_string(episode) + " with " + std::to_string(levels));
      Menu m("menu-soon");
      ASSERT_TRUE(m.load());
      m.menu->levelsInEpisode[static_cast<std::size_t>(episode - 1)] = levels;
      m.menu->start();  // the menu's entries as it opens with these levels
      std::string entry = "Canvas/MainPanel/BottomBar/Episode" + std::to_string(episode);
      EXPECT_EQ(m.at(entry + "/Soon") != nullptr, levels == 0);
      EXPECT_EQ(m.at(entry)->getComponent<engine::Button>()->click(), levels > 0);
    }
  Menu m("menu-soon");
  ASSERT_TRUE(m.load());
  EXPECT_FALSE(m.at("Canvas/MainPanel/BottomBar/Episode1/Soon"));
}

// The level screen offers the selected episode's levels: no difficulty entry past its last level,
// no button for a level it lacks, and its name over the screen.
TEST(MenuLevelSelect, LevelScreenShowsTheLevelsOfTheSelectedEpisode) {
  struct Case {
    int episode, levels;
    bool medium, hard;
    int lastShown;
    const char* title;
  };
  const Case cases[] = {{0, 14, true, true, 14, "OUR HOUSE"}, {2, 5, false, false, 5, "MRS. BRAMBLE"},
                        {2, 8, true, false, 8, "MRS. BRAMBLE"}, {3, 5, false, false, 5, "MYSTERY HOUSE"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("episode " + std::to_string(c.episode) + " with " + std::to_string(c.levels));
    Menu m("menu-episode-levels");
    ASSERT_TRUE(m.load());
    Constant::CurrEP = c.episode;
    m.menu->levelsInEpisode = {14, c.levels, c.levels};
    m.menu->OnPlayButtonPressed();
    engine::SceneObject* screen = m.at("Canvas/LevelScreen");
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->findChild("EpisodeMenu/Easy")->activeSelf());
    EXPECT_EQ(screen->findChild("EpisodeMenu/Medium")->activeSelf(), c.medium);
    EXPECT_EQ(screen->findChild("EpisodeMenu/Hard")->activeSelf(), c.hard);
    float rowCentre[3] = {0, 0, 0};  // the sum of the shown buttons' x in each panel: 0 when centred
    for (int level = 1; level <= 14; ++level) {
      std::string button = "Panels/Panel" + std::to_string((level - 1) / 5) + "/Level" + std::to_string(level);
      EXPECT_EQ(screen->findChild(button)->activeSelf(), level <= c.lastShown) << button;
      if (level <= c.lastShown)
        rowCentre[(level - 1) / 5] += screen->findChild(button)->getComponent<engine::RectTransform>()->anchoredPosition.x;
    }
    for (float centre : rowCentre) EXPECT_NEAR(centre, 0, 0.01f);
    EXPECT_EQ(screen->findChild("Episode")->getComponent<engine::Text>()->text, c.title);
  }
}

TEST(MenuLevelSelect, LockMarksFollowTheUnlockIndex) {
  Menu m("menu-locks");
  ASSERT_TRUE(m.load());
  PreferenceManager::setLevelLockingIndex(3);
  m.menu->OnPlayButtonPressed();
  m.game.e.findObjectOfType<EpisodeManager>()->ShowEasyEpisodes();
  m.game.run(0.05f);
  struct Case {
    int level;
    bool done, next, lock, bold;
  };
  const Case cases[] = {{1, true, false, false, false}, {2, true, false, false, false}, {3, false, true, false, true},
                        {4, false, false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    std::string button = "Canvas/LevelScreen/Panels/Panel0/Level" + std::to_string(c.level);
    EXPECT_EQ(m.at(button + "/Done") != nullptr, c.done);
    EXPECT_EQ(m.at(button + "/Next") != nullptr, c.next);
    EXPECT_EQ(m.at(button + "/Lock") != nullptr, c.lock);
    EXPECT_EQ(m.at(button + "/Label")->getComponent<engine::Text>()->bold, c.bold);
  }
}

TEST(MenuLevelSelect, MediumAndHardPanelsOpenAfterLevelsFiveAndTen) {
  struct Case {
    int unlocked;
    bool medium, hard;
  };
  const Case cases[] = {{5, false, false}, {6, true, false}, {10, true, false}, {11, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("unlocked " + std::to_string(c.unlocked));
    Menu m("menu-panels");
    ASSERT_TRUE(m.load());
    PreferenceManager::setLevelLockingIndex(c.unlocked);
    m.menu->OnPlayButtonPressed();
    auto* panels = m.game.e.findObjectOfType<EpisodeManager>();
    panels->ShowMediumEpisodes();
    EXPECT_EQ(m.at("Canvas/LevelScreen/Panels/Panel1") != nullptr, c.medium);
    panels->BackButtonMediumEpisodes();
    panels->ShowHardEpisodes();
    EXPECT_EQ(m.at("Canvas/LevelScreen/Panels/Panel2") != nullptr, c.hard);
    EXPECT_EQ(m.at("Canvas/LevelScreen/EpisodeMenu") != nullptr, !c.hard);  // a refused panel leaves the menu up
  }
}

TEST(MenuSettings, StoredUnderTheirOwnKeysClampedAndKeptForTheNextRun) {
  std::string dataDir;
  {
    Menu m("menu-settings");
    ASSERT_TRUE(m.load());
    dataDir = m.game.f.dataDir;
    m.menu->ActiveSettingPanel();
    for (SettingStepper* row : m.game.e.findObjectsOfType<SettingStepper>()) {
      for (int i = 0; i < 30; ++i) row->Increase();
      if (row->setting == PlayerSetting::MusicVolume) row->Decrease();
    }
    m.game.e.findObjectOfType<SettingToggle>()->Toggle();
    EXPECT_TRUE(m.at("Canvas/SettingPanel/Box/InvertY/Box/Check"));
    EXPECT_EQ(m.at("Canvas/SettingPanel/Box/Music/Value")->getComponent<engine::Text>()->text, "90%");
  }
  engine::EngineOptions options;
  options.dataDir = dataDir;
  engine::Engine again(options);
  EXPECT_EQ(PreferenceManager::getMusicVolume(), 90);
  EXPECT_EQ(PreferenceManager::getEffectsVolume(), 100);
  EXPECT_EQ(PreferenceManager::getVoiceVolume(), 100);
  EXPECT_EQ(PreferenceManager::getLookSensitivity(), PreferenceManager::kMaxSensitivity);
  EXPECT_TRUE(PreferenceManager::getInvertY());
  EXPECT_EQ(PreferenceManager::getLevelLockingIndex(), 1);  // progress keys untouched
}

}  // namespace
