// The level screen's panel menu: opens the easy, medium or hard panel of level buttons. The
// medium panel opens once level 5 is completed, the hard one once level 10 is.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

class EpisodeManager : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> episodes;  // easy, medium, hard
  engine::Ref<engine::SceneObject> episodeMenu;
  // The padlocks over the medium and hard entries: shown only while that panel is locked.
  engine::Ref<engine::SceneObject> lockedMedium, lockedHard;

  static constexpr int kMediumAfter = 5;
  static constexpr int kHardAfter = 10;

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
  void showOnly(std::size_t panel);
  void back(std::size_t panel);
};
