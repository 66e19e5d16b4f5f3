// The level screen's panel menu: opens the easy, medium or hard panel of level buttons. The
// medium panel opens once level 5 of the selected episode is completed, the hard one once level
// 10 is.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace engine {
class Text;
}  // namespace engine

class EpisodeManager : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> episodes;  // easy, medium, hard
  engine::Ref<engine::SceneObject> episodeMenu;
  // The padlocks over the medium and hard entries: shown only while that panel is locked.
  engine::Ref<engine::SceneObject> lockedMedium, lockedHard;
  // The panel menu's easy, medium and hard entries: an entry whose levels the selected episode
  // does not have is not offered, nor are the buttons of levels past the episode's last.
  std::vector<engine::Ref<engine::SceneObject>> entries;
  // The selected episode's name over the screen, one name per episode.
  engine::Ref<engine::Text> episodeTitle;
  std::vector<std::string> episodeNames;

  static constexpr int kMediumAfter = 5;
  static constexpr int kHardAfter = 10;
  static constexpr float kButtonSpacing = 150;  // between the level buttons of a panel's row

  void ShowEasyEpisodes() { showOnly(0); }
  void ShowMediumEpisodes();
  void ShowHardEpisodes();
  void BackButtonEasyEpisodes() { back(0); }
  void BackButtonMediumEpisodes() { back(1); }
  void BackButtonHardEpisodes() { back(2); }
  // Closes the difficulty panel that is open, back to the panel menu; false when none was.
  bool closeOpenPanel();

  void onEnable() override;

  static void describe(engine::TypeBuilder<EpisodeManager>& t);

 private:
  void showEpisodeLevels();
  void showOnly(std::size_t panel);
  void back(std::size_t panel);
};
