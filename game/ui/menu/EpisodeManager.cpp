#include "game/ui/menu/EpisodeManager.h"

#include "game/core/PreferenceManager.h"

void EpisodeManager::describe(engine::TypeBuilder<EpisodeManager>& t) {
  t.field("episodes", &EpisodeManager::episodes)
      .field("episodeMenu", &EpisodeManager::episodeMenu)
      .required()
      .field("lockedMedium", &EpisodeManager::lockedMedium)
      .field("lockedHard", &EpisodeManager::lockedHard)
      .op("ShowEasyEpisodes", &EpisodeManager::ShowEasyEpisodes)
      .op("ShowMediumEpisodes", &EpisodeManager::ShowMediumEpisodes)
      .op("ShowHardEpisodes", &EpisodeManager::ShowHardEpisodes)
      .op("BackButtonEasyEpisodes", &EpisodeManager::BackButtonEasyEpisodes)
      .op("BackButtonMediumEpisodes", &EpisodeManager::BackButtonMediumEpisodes)
      .op("BackButtonHardEpisodes", &EpisodeManager::BackButtonHardEpisodes);
}

void EpisodeManager::onEnable() {
  int index = PreferenceManager::getLevelLockingIndex();
  if (lockedMedium) lockedMedium->setActive(index <= kMediumAfter);
  if (lockedHard) lockedHard->setActive(index <= kHardAfter);
}

bool EpisodeManager::closeOpenPanel() {
  for (std::size_t i = 0; i < episodes.size(); ++i)
    if (episodes[i] && episodes[i]->activeSelf()) {
      back(i);
      return true;
    }
  return false;
}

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

void EpisodeManager::back(std::size_t panel) {
  if (panel < episodes.size() && episodes[panel]) episodes[panel]->setActive(false);
  if (episodeMenu) episodeMenu->setActive(true);
}
