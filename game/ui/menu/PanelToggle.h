// A panel opened over a card by a button (the pause card's settings and mission). On the button,
// Show opens `panel`; on the panel, `hidden` (the card) is put away while the panel shows and comes
// back when it goes, by Hide or by its own button.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

class PanelToggle : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> panel;   // what Show and Hide switch; empty: this object
  engine::Ref<engine::SceneObject> hidden;  // put away while this object is shown

  void Show();
  void Hide();
  void onEnable() override;
  void onDisable() override;
  static void describe(engine::TypeBuilder<PanelToggle>& t);

 private:
  engine::SceneObject& target() { return panel ? *panel : gameObject(); }
};
