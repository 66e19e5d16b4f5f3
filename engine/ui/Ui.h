// The UI module: canvas and rect layout, widgets, the on-screen joystick and touch-pad, and the
// UI system that routes pointers and draws.
//
// Per frame (UiSystem):
//   frameBegin (after the input system's): lay out every canvas (layout groups first); route the
//     pointers of this frame to widgets (presses, drags, clicks; see Widgets.h); glide and spring
//     back scroll views.
//   gui (after the components' onGUI): lay out again (what update moved), set button looks,
//     raise scroll views' value-changed events, and draw every active canvas in hierarchy order
//     through the Draw2D service. With no Draw2D (headless) everything but drawing happens.
// The screen is Draw2D's size; without one, 1280x720 unless setScreenSize says otherwise.
// For the input layer's over-UI question the camera touch-pad does not count as UI: a press on it
// is still the game view's (taps on the 3D view, look drags).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widgets.h"

namespace engine {

class Draw2D;
class Input;

class UiSystem : public EngineSystem {
 public:
  explicit UiSystem(Engine& engine);
  ~UiSystem() override;

  void frameBegin() override;
  void gui() override;
  void sceneUnloaded() override;

  Vec2 screenSize() const;
  void setScreenSize(Vec2 pixels) { screenOverride_ = pixels; }

  // Recomputes every canvas's screen rects now.
  void layout();
  // The topmost visible raycast-target graphic at a screen pixel, or null.
  Graphic* raycast(Vec2 pixel) const;
  // Where a script taps to press a button: the centre of its rect, when the button is active,
  // interactable and the topmost UI there leads to it; otherwise false and the reason.
  bool buttonPoint(const Button& button, Vec2& pixel, std::string& why) const;
  // Pixels a pointer moves before a drag begins.
  float dragThreshold = 10;
  // A full-screen layer drawn over every canvas by a platform service (an ad card). While it
  // reports true it takes every pointer: no press, drag or click reaches a widget, button
  // shortcuts do nothing, the input layer counts every pixel as UI (no look drag, no tap on the
  // 3D view), and buttonPoint says the screen is covered. Pointers held when it appears lose
  // their click.
  void setScreenCover(std::function<bool()> covered) { screenCover_ = std::move(covered); }
  bool screenCovered() const { return screenCover_ && screenCover_(); }

 private:
  struct Impl;
  Engine& engine_;
  Vec2 screenOverride_;
  std::function<bool()> screenCover_;
  std::unique_ptr<Impl> impl_;
};

void registerUiTypes(TypeRegistry& registry);
// Adds the UI system (and the input system first, when the engine has none yet).
UiSystem& installUi(Engine& engine);

}  // namespace engine
