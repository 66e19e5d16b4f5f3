// The mission text in the game-play scene, opened from the pause card (MISSION): the game waits
// behind it until Continue. It never opens while the assistant's briefing is up.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"

class RetainDescription : public engine::Component {
 public:
  engine::Ref<engine::Text> DescriptionText;

  void ContinueBtnPressed();
  void onEnable() override;
  static void describe(engine::TypeBuilder<RetainDescription>& t);

 private:
  float timeScaleBefore_ = 1;
};
