#include "game/ui/menu/LevelDescription.h"

#include "game/core/Constant.h"
#include "game/ui/hud/AssistantText.h"
#include "game/ui/menu/MainMenu.h"

void LevelDescription::describe(engine::TypeBuilder<LevelDescription>& t) {
  t.field("DescriptionText", &LevelDescription::DescriptionText)
      .required()
      .field("Continue", &LevelDescription::Continue)
      .field("loadImg", &LevelDescription::loadImg)
      .field("loaded", &LevelDescription::loaded);
}

void LevelDescription::onEnable() {
  if (!DescriptionText) return;
  if (Constant::CurrEP == 2) DescriptionText->text = MainMenu::kExploreText;
  else if (Constant::ReplayLevel > 0) DescriptionText->text = AssistantText::instructionEp1At(Constant::ReplayLevel - 1);
  else DescriptionText->text = AssistantText::instructionEp1At(Constant::CurrLevel);  // the level Next loads
}
