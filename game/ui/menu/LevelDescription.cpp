#include "game/ui/menu/LevelDescription.h"

#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"
#include "game/ui/hud/AssistantText.h"
#include "game/ui/menu/MainMenu.h"

void LevelDescription::describe(engine::TypeBuilder<LevelDescription>& t) {
  t.field("DescriptionText", &LevelDescription::DescriptionText)
      .required()
      .field("Continue", &LevelDescription::Continue)
      .field("loadImg", &LevelDescription::loadImg)
      .field("loaded", &LevelDescription::loaded);
}

// The level about to be played: the replayed one, else the episode's saved current level, which
// a level button or a win (the level Next loads) has just set. Each episode tells its own texts.
int LevelDescription::levelAboutToPlay() {
  return Constant::ReplayLevel > 0 ? Constant::ReplayLevel : PreferenceManager::getCurrentLevel();
}

void LevelDescription::onEnable() {
  if (!DescriptionText) return;
  if (Constant::CurrEP == 2) DescriptionText->text = MainMenu::kExploreText;
  else DescriptionText->text = AssistantText::instruction(Constant::CurrEP, levelAboutToPlay());
}
