// The mission text in the game-play scene: the game waits behind it until Continue.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"

class RetainDescription : public engine::Component {
 public:
  engine::Ref<engine::Text> DescriptionText;

  void ContinueBtnPressed();
  void onEnable() override;
  void start() override;
  static void describe(engine::TypeBuilder<RetainDescription>& t);
};
