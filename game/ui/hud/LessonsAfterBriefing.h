// Holds a level's start lessons back until play begins: while the briefing is up (and the
// opening flight holds the child), a lesson would be hidden behind it or undone by the hand-over;
// the first frame after it has gone, the lessons' volumes come on where the child stands.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"

class LessonsAfterBriefing : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> lessons;  // switched off in scene data
  // A scripted moment that belongs to the opening: it is left out when the player skips it, and
  // `whenSkipped` (if set) comes on in its place.
  bool unlessSkipped = false;
  engine::Ref<engine::SceneObject> whenSkipped;

  void start() override { startRoutine(waitForPlay(), "waitForPlay"); }

  static void describe(engine::TypeBuilder<LessonsAfterBriefing>& t) {
    t.field("lessons", &LessonsAfterBriefing::lessons).required()
        .field("unlessSkipped", &LessonsAfterBriefing::unlessSkipped)
        .field("whenSkipped", &LessonsAfterBriefing::whenSkipped);
  }

 private:
  engine::Routine waitForPlay();
};
