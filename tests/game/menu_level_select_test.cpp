// The real menu scene: level buttons, episode entries, lock marks and stored settings.
#include <string>
#include <vector>

#include "engine/prefs/KeyValueStore.h"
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
  engine::SceneObject* at(const std::string& path) { return game.e.find(path); }
  gametest::FullGame game;
  MainMenu* menu = nullptr;
  std::vector<std::string> requested;
};

TEST(MenuLevelSelect, LevelButtonsStartOnlyUnlockedLevelsThatExist) {
  struct Case {
    int unlocked, pressed, episode, ep3Levels;
    bool starts;
  };
  const Case cases[] = {
      {1, 1, 0, 0, true},  {1, 2, 0, 0, false}, {4, 4, 0, 0, true},  {4, 5, 0, 0, false},
      {14, 3, 3, 0, false},  // episode 3 has no levels built
      {14, 3, 3, 5, true},   {14, 6, 3, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("unlocked " + std::to_string(c.unlocked) + " pressed " + std::to_string(c.pressed) + " episode " +
                 std::to_string(c.episode));
    Menu m("menu-buttons");
    ASSERT_TRUE(m.load());
    PreferenceManager::setLevelLockingIndex(c.unlocked);
    Constant::CurrEP = c.episode;
    m.menu->levelsInEpisode[2] = c.ep3Levels;
    m.menu->BtnPressed(c.pressed);
    EXPECT_EQ(m.at("Canvas/WaitingBG") != nullptr, c.starts);
    EXPECT_EQ(PreferenceManager::getCurrentLevel(), c.starts ? c.pressed : 1);
    m.game.e.frame(1 / 60.f);  // the switch happens at the end of the frame
    EXPECT_EQ(m.firstSwitch(), c.starts ? "GamePlay" : "");
  }
}

TEST(MenuLevelSelect, EpisodeEntriesEnterOnlyEpisodesWithTheSavedLevelBuilt) {
  struct Case {
    int entry, levelsBuilt, savedLevel;
    bool enters;
  };
  const Case cases[] = {{2, 0, 1, false}, {2, 5, 1, true}, {2, 5, 6, false}, {3, 0, 1, false}, {3, 5, 5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("episode " + std::to_string(c.entry) + " built " + std::to_string(c.levelsBuilt) + " saved " +
                 std::to_string(c.savedLevel));
    Menu m("menu-episodes");
    ASSERT_TRUE(m.load());
    m.menu->levelsInEpisode[static_cast<std::size_t>(c.entry - 1)] = c.levelsBuilt;
    m.game.e.prefs().setInt("Level" + std::to_string(c.entry), c.savedLevel);
    if (c.entry == 2) m.menu->Episode2Tap();
    else m.menu->Episode3Tap();
    EXPECT_EQ(Constant::CurrEP, c.enters ? c.entry : 0);
    EXPECT_EQ(PreferenceManager::getCurrentLevel(), c.enters ? c.savedLevel : 1);  // entries never write it
    m.game.e.frame(1 / 60.f);
    EXPECT_EQ(m.firstSwitch(), c.enters ? "GamePlay" : "");
  }
}

TEST(MenuLevelSelect, ClosedEpisodesShowComingSoonAndRefusePresses) {
  Menu m("menu-soon");
  ASSERT_TRUE(m.load());
  EXPECT_TRUE(m.at("Canvas/MainPanel/BottomBar/Episode2/Soon"));
  EXPECT_TRUE(m.at("Canvas/MainPanel/BottomBar/Episode3/Soon"));
  EXPECT_FALSE(m.at("Canvas/MainPanel/BottomBar/Episode1/Soon"));
  EXPECT_FALSE(m.at("Canvas/MainPanel/BottomBar/Episode2")->getComponent<engine::Button>()->click());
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
