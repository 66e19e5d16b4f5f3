#include "game/interaction/MagicObjectScript.h"

#include "engine/audio/AudioSource.h"

void MagicObjectScript::onPointerClick() {
  engine().log().write(kTappedLine);
  if (auto* sound = gameObject().getComponent<engine::AudioSource>()) sound->play();
}
