/*
 * Ignores anything but the player leaving the volume, then plays the remark if one is set and
 * deactivates its object.
 */
#include "game/ui/hud/SelfTalkOnStart.h"

#include "engine/physics/Collider.h"
#include "game/core/Constant.h"

void SelfTalkOnStart::onTriggerExit(engine::Collider& other) {
  if (other.gameObject().tag() != Constant::TAG::PLAYER) return;
  if (selfTalkDialogue) selfTalkDialogue->play();
  gameObject().setActive(false);
}
