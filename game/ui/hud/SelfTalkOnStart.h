// The child's remark on leaving the start area; it plays once.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"

class SelfTalkOnStart : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> selfTalkDialogue;

  void onTriggerExit(engine::Collider& other) override;
  static void describe(engine::TypeBuilder<SelfTalkOnStart>& t) {
    t.field("selfTalkDialogue", &SelfTalkOnStart::selfTalkDialogue).required();
  }
};
