#include "game/ui/menu/RetainDescription.h"

#include "game/core/LevelSpawner.h"
#include "game/ui/hud/AssistantText.h"

void RetainDescription::describe(engine::TypeBuilder<RetainDescription>& t) {
  t.field("DescriptionText", &RetainDescription::DescriptionText)
      .required()
      .op("ContinueBtnPressed", &RetainDescription::ContinueBtnPressed);
}

void RetainDescription::onEnable() { engine().time().timeScale = 0; }

void RetainDescription::start() {
  if (DescriptionText) DescriptionText->text = AssistantText::instructionEp1At(LevelSpawner::currentLevel - 1);
}

void RetainDescription::ContinueBtnPressed() {
  engine().time().timeScale = 1;
  gameObject().setActive(false);
}
