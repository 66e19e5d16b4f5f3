/*
 * Turns scene objects on or off, or shifts them, by small rules that run at a fixed moment of an
 * object's life. The level-bound ones share LevelSwitch::start, which asks the derived class for
 * its level and compares it with Constant::CurrLevel. PositionSetter is the exception, working
 * every frame.
 */
#include "game/interaction/LevelSwitches.h"

#include "engine/core/Engine.h"
#include "engine/ui/Layout.h"
#include "game/core/Constant.h"

void LevelSwitch::start() {
  const int level = offInLevel();
  // The -1 test keeps an unset DisableObject out of the comparison, whatever CurrLevel holds.
  if (level != -1 && Constant::CurrLevel == level) gameObject().setActive(false);
}

void DisableObject::describe(engine::TypeBuilder<DisableObject>& t) {
  t.field("levelNumber", &DisableObject::levelNumber);
}

void Check::onEnable() {
  if (Constant::CurrLevel != 1) gameObject().setActive(false);
}

void DisableSray::onEnable() { invoke("SprayDisable", kSeconds); }
void DisableSray::SprayDisable() { gameObject().setActive(false); }
void DisableSray::describe(engine::TypeBuilder<DisableSray>& t) { t.op("SprayDisable", &DisableSray::SprayDisable); }

void SwitchOnOff::awake() {
  for (auto& o : objects)
    if (o) o->setActive(SwitchOn);
}

void SwitchOnOff::describe(engine::TypeBuilder<SwitchOnOff>& t) {
  t.field("SwitchOn", &SwitchOnOff::SwitchOn).field("objects", &SwitchOnOff::objects);
}

void SetActive::start() {
  if (btn && btn->activeSelf()) gameObject().setActive(true);
}

void SetActive::describe(engine::TypeBuilder<SetActive>& t) { t.field("btn", &SetActive::btn); }

// Runs late so that it copies the position the target reached in this frame's updates, not the
// previous one.
void PositionSetter::lateUpdate() {
  if (target) transform().setPosition(target->transform().position());
}

void PositionSetter::describe(engine::TypeBuilder<PositionSetter>& t) {
  t.field("target", &PositionSetter::target).required();
}

// The raise is added to the current position, so enabling this object twice would lift the buttons
// by 60.
void DisableNext::onEnable() {
  for (auto* button : {Replay.get(), Home.get()})
    if (auto* rect = button ? button->getComponent<engine::RectTransform>() : nullptr) rect->anchoredPosition.y += kRaise;
  gameObject().setActive(false);
}

void DisableNext::describe(engine::TypeBuilder<DisableNext>& t) {
  t.field("Replay", &DisableNext::Replay).field("Home", &DisableNext::Home);
}
