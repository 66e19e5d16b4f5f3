// The story board's controls: a swipe over the strip turns one page, a page dot jumps to its
// page, and a small panel rebuilds the strip with other values (the REPLAY button uses it).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"

class Paging;

// On the scroll view's object: the press x at the start of a drag against the release x at its
// end. A swipe to the left turns to the next page, to the right to the previous one.
class DragScrollRect : public engine::Component, public engine::PointerHandler {
 public:
  engine::Ref<Paging> _paing;
  float startPoint = 0, endPoint = 0;

  void Left();
  void Right();
  void onBeginDrag(const engine::PointerEvent& e) override;
  void onEndDrag(const engine::PointerEvent& e) override;
  static void describe(engine::TypeBuilder<DragScrollRect>& t);
};

// On a page dot: jumps to the page its name numbers.
class ButtonAction : public engine::Component {
 public:
  void CallParentFunction();
  static void describe(engine::TypeBuilder<ButtonAction>& t);
};

class UIPaging : public engine::Component {
 public:
  int Pages = 0, Delay = 0;
  bool AutoPlay = false, AutoRepaly = false;

  // Decimal integers; other text leaves the value unchanged.
  void SetPages(std::string p);
  void SetDelay(std::string d);
  void SetAutoPlay(bool value) { AutoPlay = value; }
  void SetAutoRePlay(bool value) { AutoRepaly = value; }
  // Hands the values to the scene's story board and rebuilds it.
  void Done();
  static void describe(engine::TypeBuilder<UIPaging>& t);
};
