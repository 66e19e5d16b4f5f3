#include "game/ui/menu/RetainDescription.h"

#include "game/core/Constant.h"
#include "game/core/LevelSpawner.h"
#include "game/ui/hud/AssistantText.h"

void RetainDescription::describe(engine::TypeBuilder<RetainDescription>& t) {
  t.field("DescriptionText", &RetainDescription::DescriptionText)
      .required()
      .op("ContinueBtnPressed", &RetainDescription::ContinueBtnPressed);
}

// One mission panel at a time: while the assistant briefs, this one stays closed.
void RetainDescription::onEnable() {
  if (engine::SceneObject* briefing = engine().findWithTag("AssistantPanel"); briefing && briefing != &gameObject()) {
    gameObject().setActive(false);
    return;
  }
  timeScaleBefore_ = engine().time().timeScale;
  engine().time().timeScale = 0;
  // The level being played, told as the panel opens (it starts closed).
  if (DescriptionText) DescriptionText->text = AssistantText::instruction(Constant::CurrEP, LevelSpawner::currentLevel);
}

// Back to the pace it found: opened over the pause card, the game stays paused behind it.
void RetainDescription::ContinueBtnPressed() {
  engine().time().timeScale = timeScaleBefore_;
  gameObject().setActive(false);
}
