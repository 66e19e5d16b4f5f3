/*
 * Starts looping or one-time tweens on the component's own object, and swaps an icon's picture
 * when an event is raised. The tween components act once, from start() or onEnable(), and the
 * tween system carries the motion on. SpriteChanger instead listens for as long as it is enabled.
 */
#include "game/ui/menu/MenuAnimations.h"

#include "engine/tween/Tweens.h"
#include "game/interaction/Interactable.h"

using engine::Ease;
using engine::LoopMode;

void Spinner::describe(engine::TypeBuilder<Spinner>&) {}

void Spinner::start() {
  // -3600 degrees in 10 seconds is one full turn a second. Whole turns and linear speed make the
  // restart invisible.
  engine::tweens(engine()).rotateBy(gameObject(), {0, 0, -3600}, 10, engine::Space::Local).ease(Ease::Linear).loops(-1, LoopMode::Restart);
}

void ScaleAnim::describe(engine::TypeBuilder<ScaleAnim>&) {}

void ScaleAnim::onEnable() {
  // The object's name picks the size, so renaming "Playbtn" in the scene gives it the larger
  // pulse.
  float to = gameObject().name() == "Playbtn" ? 1.05f : 1.2f;
  engine::tweens(engine()).scale(gameObject(), {to, to, 1}, 0.4f).ease(Ease::InOutSine).loops(-1, LoopMode::Yoyo);
}

void Scale::describe(engine::TypeBuilder<Scale>& t) { t.field("btn", &Scale::btn); }

void Scale::start() {
  engine::tweens(engine()).scale(gameObject(), {1.2f, 1.2f, 1}, 0.4f).loops(50, LoopMode::Yoyo).unscaled();
}

void Scale::onEnable() {
  if (btn) btn->setActive(true);
}

void Scale::onDisable() {
  if (btn) btn->setActive(false);
}

void SelectedButtonAnimation::describe(engine::TypeBuilder<SelectedButtonAnimation>&) {}

void SelectedButtonAnimation::start() {
  // With speedBased() the 2 is a speed, not a duration in seconds.
  engine::tweens(engine()).scale(gameObject(), {1.2f, 1.2f, 1.2f}, 2).ease(Ease::Linear).speedBased();
}

void SpriteChanger::describe(engine::TypeBuilder<SpriteChanger>& t) {
  // "enabled" in scene data is every component's own on/off switch, so the picture goes by another key.
  t.field("enabledSprite", &SpriteChanger::enabled)
      .field("disabled", &SpriteChanger::disabled)
      .field("isChanged", &SpriteChanger::isChanged)
      .field("image", &SpriteChanger::image)
      .op("Change", &SpriteChanger::Change);
}

void SpriteChanger::Change() {
  // An Image set in the scene wins over the one on this object; with neither, the event has no
  // effect.
  engine::Image* target = image ? image.get() : getComponent<engine::Image>();
  if (target) target->sprite = enabled;
}

// Adding and removing must name the same object and method, so that a disabled icon no longer gets
// the event.
void SpriteChanger::onEnable() { Interactable::spriteChange.add(this, &SpriteChanger::Change); }
void SpriteChanger::onDisable() { Interactable::spriteChange.remove(this, &SpriteChanger::Change); }
