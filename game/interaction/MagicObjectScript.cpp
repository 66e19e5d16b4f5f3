/*
 * Answers a tap with a log line, a sound and a sparkle that is switched off again after 1.5
 * seconds.
 */
#include "game/interaction/MagicObjectScript.h"

#include "engine/audio/AudioSource.h"

void MagicObjectScript::describe(engine::TypeBuilder<MagicObjectScript>& t) {
  t.field("sparkle", &MagicObjectScript::sparkle).op("EndSparkle", &MagicObjectScript::EndSparkle);
}

void MagicObjectScript::onPointerClick() {
  engine().log().write(kTappedLine);
  if (auto* sound = gameObject().getComponent<engine::AudioSource>()) sound->play();
  // Without a sparkle the log line and sound still happen.
  if (!sparkle) return;
  sparkle->setActive(true);
  invoke("EndSparkle", kSparkleSeconds);
}

void MagicObjectScript::EndSparkle() {
  if (sparkle) sparkle->setActive(false);
}
