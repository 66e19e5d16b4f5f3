/*
 * Switches between a menu of difficulty entries and the panels of level buttons behind it. On
 * enabling, it sets the padlocks from the saved unlock index, then fits entries, panels and title
 * to the selected episode and the level count MainMenu gives. Opening a panel hides the menu and
 * going back shows it again. Positions 0, 1 and 2 of the panel and entry lists must stay easy,
 * medium and hard.
 */
#include "game/ui/menu/EpisodeManager.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Widgets.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"
#include "game/ui/menu/LevelScreen.h"
#include "game/ui/menu/MainMenu.h"

void EpisodeManager::describe(engine::TypeBuilder<EpisodeManager>& t) {
  t.field("episodes", &EpisodeManager::episodes)
      .field("episodeMenu", &EpisodeManager::episodeMenu)
      .required()
      .field("lockedMedium", &EpisodeManager::lockedMedium)
      .field("lockedHard", &EpisodeManager::lockedHard)
      .field("entries", &EpisodeManager::entries)
      .field("episodeTitle", &EpisodeManager::episodeTitle)
      .field("episodeNames", &EpisodeManager::episodeNames)
      .op("ShowEasyEpisodes", &EpisodeManager::ShowEasyEpisodes)
      .op("ShowMediumEpisodes", &EpisodeManager::ShowMediumEpisodes)
      .op("ShowHardEpisodes", &EpisodeManager::ShowHardEpisodes)
      .op("BackButtonEasyEpisodes", &EpisodeManager::BackButtonEasyEpisodes)
      .op("BackButtonMediumEpisodes", &EpisodeManager::BackButtonMediumEpisodes)
      .op("BackButtonHardEpisodes", &EpisodeManager::BackButtonHardEpisodes);
}

void EpisodeManager::onEnable() {
  int index = PreferenceManager::getLevelLockingIndex();
  // An unlock index of exactly 5 still shows the padlock and 6 removes it. ShowMediumEpisodes
  // tests the same limit the other way round, so the two must change together.
  if (lockedMedium) lockedMedium->setActive(index <= kMediumAfter);
  if (lockedHard) lockedHard->setActive(index <= kHardAfter);
  showEpisodeLevels();
}

void EpisodeManager::showEpisodeLevels() {
  const MainMenu* menu = engine().findObjectOfType<MainMenu>();
  if (!menu) return;
  // Any value other than 2 or 3 counts as episode 1, which keeps slot between 0 and 2.
  int episode = Constant::CurrEP == 2 || Constant::CurrEP == 3 ? Constant::CurrEP : 1;
  auto slot = static_cast<std::size_t>(episode - 1);
  if (episodeTitle && slot < episodeNames.size()) episodeTitle->text = episodeNames[slot];
  int levels = menu->levelsIn(episode);
  // The panels begin at levels 1, 6 and 11, so an episode of 8 levels offers easy and medium but
  // not hard.
  const int firstOfPanel[3] = {1, kMediumAfter + 1, kHardAfter + 1};
  for (std::size_t i = 0; i < entries.size() && i < 3; ++i)
    if (entries[i]) entries[i]->setActive(levels >= firstOfPanel[i]);
  // The buttons a panel keeps stay centred on it, in a row as the menu lays them out.
  for (const auto& panel : episodes) {
    if (!panel) continue;
    std::vector<engine::RectTransform*> row;
    for (LevelScreen* button : panel->getComponentsInChildren<LevelScreen>(true)) {
      button->gameObject().setActive(button->index <= levels);
      if (button->index <= levels)
        if (auto* rect = button->gameObject().getComponent<engine::RectTransform>()) row.push_back(rect);
    }
    // Offsets are taken from the row's middle: three buttons land at -150, 0 and 150, two at -75
    // and 75. The casts come before the subtraction because unsigned values would wrap below zero.
    for (std::size_t k = 0; k < row.size(); ++k)
      row[k]->anchoredPosition.x = kButtonSpacing * (static_cast<float>(k) - (static_cast<float>(row.size()) - 1) / 2);
  }
}

bool EpisodeManager::closeOpenPanel() {
  for (std::size_t i = 0; i < episodes.size(); ++i)
    if (episodes[i] && episodes[i]->activeSelf()) {
      back(i);
      return true;
    }
  return false;
}

// While the panel is locked the call changes nothing, so the menu stays up.
void EpisodeManager::ShowMediumEpisodes() {
  if (PreferenceManager::getLevelLockingIndex() > kMediumAfter) showOnly(1);
}

void EpisodeManager::ShowHardEpisodes() {
  if (PreferenceManager::getLevelLockingIndex() > kHardAfter) showOnly(2);
}

void EpisodeManager::showOnly(std::size_t panel) {
  for (std::size_t i = 0; i < episodes.size(); ++i)
    if (episodes[i]) episodes[i]->setActive(i == panel);
  if (episodeMenu) episodeMenu->setActive(false);
}

// The menu returns even if the panel is missing from the list or null.
void EpisodeManager::back(std::size_t panel) {
  if (panel < episodes.size() && episodes[panel]) episodes[panel]->setActive(false);
  if (episodeMenu) episodeMenu->setActive(true);
}
