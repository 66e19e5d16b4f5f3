/*
 * Keeps a HUD copy of a text element over a point in the world. Enabling the label creates the
 * copy, lateUpdate projects and places it each frame, and disabling or destroying the label
 * removes it. The text is kept in the label itself, so a new copy gets the current number.
 */
#include "game/interaction/KeyNumberLabel.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widgets.h"
#include "game/cinematics/CutScene.h"

void KeyNumberLabel::describe(engine::TypeBuilder<KeyNumberLabel>& t) {
  t.field("text", &KeyNumberLabel::text).field("screenLabel", &KeyNumberLabel::screenLabel);
}

void KeyNumberLabel::setText(const std::string& value) {
  text = value;
  if (shown_)
    if (auto* label = shown_->getComponentInChildren<engine::Text>()) label->text = value;
}

void KeyNumberLabel::onEnable() {
  if (!screenLabel || shown_) return;
  shown_ = engine().instantiate(*screenLabel, screenLabel->parent());
  shown_->setActive(true);
  setText(text);
  // Places or hides the new copy at once, so it does not first appear at the template's position.
  lateUpdate();
}

void KeyNumberLabel::onDisable() { onDestroy(); }

// Clearing the reference lets the next onEnable make a new copy, and makes a destroy after a
// disable harmless.
void KeyNumberLabel::onDestroy() {
  if (shown_) engine().destroy(shown_.get());
  shown_.reset();
}

void KeyNumberLabel::lateUpdate() {
  if (!shown_) return;
  engine::Camera* camera = engine::Camera::main(engine());
  auto* rect = shown_->getComponent<engine::RectTransform>();
  if (!camera || !rect) return;
  engine::Vec3 p = camera->worldToScreenPoint(transform().position());
  // The HUD's canvas units: its parent stretches over the screen, origin bottom-left, y up.
  engine::Vec2 screen = engine::screenSize(engine());
  float scale = screen.y > 0 ? 720.0f / screen.y : 1.0f;
  if (auto* canvas = shown_->getComponentInParent<engine::Canvas>()) scale = 1 / canvas->scaleFactor(screen);
  // A number belongs to the child's view: not on a shot that covers it, nor on an inset view over it.
  const float halfSize = rect->sizeDelta.x / 2 / scale;
  bool shown = p.z > 0.05f && !cutscene::shotOnScreen(engine()) &&
               !cutscene::underInset(engine(), {p.x, p.y}, halfSize);
  if (shown_->activeSelf() != shown) shown_->setActive(shown);
  if (!shown) return;
  rect->anchorMin = rect->anchorMax = {0, 0};
  // Flips y, as the projected point counts from the top. With a 1440 pixel high screen and scale
  // 0.5, a point at (400, 1000) lands at (200, 220).
  rect->anchoredPosition = {p.x * scale, (screen.y - p.y) * scale};
}
