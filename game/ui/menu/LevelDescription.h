// The mission text on a loading overlay: the level about to be played, set when the overlay shows.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"

class LevelDescription : public engine::Component {
 public:
  engine::Ref<engine::Text> DescriptionText;
  engine::Ref<engine::SceneObject> Continue, loadImg, loaded;  // kept for scene data

  static int levelAboutToPlay();
  void onEnable() override;
  static void describe(engine::TypeBuilder<LevelDescription>& t);
};
