#include "game/ui/hud/AsisstantDialogue.h"

#include <algorithm>

#include "game/ui/hud/Caption.h"

void AsisstantDialogue::describe(engine::TypeBuilder<AsisstantDialogue>& t) {
  t.field("assistantSound", &AsisstantDialogue::assistantSound)
      .required()
      .field("caption", &AsisstantDialogue::caption)
      .field("captionText", &AsisstantDialogue::captionText);
}

// Also when the scene is left with the panel shown; the caption then goes with the scene.
void AsisstantDialogue::onDisable() {
  if (!assistantSound) return;
  assistantSound->play();
  if (caption && !captionText.empty())
    caption->show(captionText, std::max(kMinCaptionSeconds, assistantSound->clip.length() + 0.5f));
}
