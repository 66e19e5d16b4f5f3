// Loads a scene in the background and shows the progress on a bar (an image's fill amount).
// Switched on, it loads `sceneOnEnable`: the menu, so a loading screen that is simply shown
// brings the player back to the main menu.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

class LoadingBarScript : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> FillBar;
  std::string sceneOnEnable = "Menu";

  void LoadLevel(std::string levelName);
  void onEnable() override;
  void update() override;

  // What the bar shows for a load progress: progress / 0.9, the point where the engine waits to switch.
  static float barFill(float progress);
  static void describe(engine::TypeBuilder<LoadingBarScript>& t);

 private:
  std::shared_ptr<engine::AsyncLoad> load_;
};
