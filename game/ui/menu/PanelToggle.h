// A panel opened over another by a button (the pause card's settings and mission): Show hides
// `hidden` and shows the panel; when the panel goes away, by Hide or by its own button, `hidden`
// comes back.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

class PanelToggle : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> panel;   // empty: this object
  engine::Ref<engine::SceneObject> hidden;  // the card under it

  void Show();
  void Hide();
  void onDisable() override;
  static void describe(engine::TypeBuilder<PanelToggle>& t);

 private:
  engine::SceneObject& target() { return panel ? *panel : gameObject(); }
};
