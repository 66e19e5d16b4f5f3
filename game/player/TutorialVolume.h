// Marks a trigger volume of the child's lessons and prompts in scene data, so that a volume
// whose tag no rule of the child knows (a misspelt "RotateTutorial") is reported when the scene
// loads instead of silently teaching nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/player/PlayerController.h"

class TutorialVolume : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<TutorialVolume>& t) { t.check(&TutorialVolume::checkTag); }

  static void checkTag(const TutorialVolume& self, std::vector<std::string>& problems) {
    const std::string& tag = self.gameObject().tag();
    if (!PlayerController::knowsTag(tag))
      problems.push_back("the volume's tag \"" + tag + "\" is none the child reacts to");
  }
};
