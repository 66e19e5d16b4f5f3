// The assistant who briefs each level. Only what the HUD and the adults use so far.
#pragma once

#include "engine/core/Engine.h"
#include "game/core/Constant.h"

class Assistant : public engine::Component {
 public:
  static inline BasicCallBack Active;

  // Opens the briefing panel; the briefing itself comes with the assistant's dialogue.
  void ShowAssistant() {}

  static void describe(engine::TypeBuilder<Assistant>& t) { t.op("ShowAssistant", &Assistant::ShowAssistant); }
};
