/*
 * Input on the story board is turned into calls on a Paging component. The swipe uses the
 * reference set on it, while a dot and the rebuild panel search the scene for a Paging when
 * pressed. Without one the input has no effect.
 */
#include "game/ui/menu/StoryControls.h"

#include <charconv>

#include "game/ui/menu/Paging.h"

void DragScrollRect::describe(engine::TypeBuilder<DragScrollRect>& t) {
  t.field("_paing", &DragScrollRect::_paing).required().op("Left", &DragScrollRect::Left).op("Right", &DragScrollRect::Right);
}

void DragScrollRect::Left() {
  if (_paing) _paing->JumpToPreviousPage();
}

void DragScrollRect::Right() {
  if (_paing) _paing->JumpToNextPage();
}

void DragScrollRect::onBeginDrag(const engine::PointerEvent& e) { startPoint = e.pressPosition.x; }

void DragScrollRect::onEndDrag(const engine::PointerEvent& e) {
  endPoint = e.position.x;
  // A press at 300 released at 200 turns to the next page. There is no least distance, and a
  // release at the press x turns nothing.
  if (endPoint > startPoint) Left();
  else if (endPoint < startPoint) Right();
}

void ButtonAction::describe(engine::TypeBuilder<ButtonAction>& t) {
  t.op("CallParentFunction", &ButtonAction::CallParentFunction);
}

void ButtonAction::CallParentFunction() {
  if (auto* paging = engine().findObjectOfType<Paging>()) paging->SetButtons(gameObject().name());
}

namespace {
void parseInto(const std::string& text, int& value) {
  int parsed = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // from_chars stops at the first character that does not fit, so the end is checked too: "12a" is
  // refused, as is 3000000000, which overflows int.
  if (error == std::errc() && end == text.data() + text.size() && !text.empty()) value = parsed;
}
}  // namespace

void UIPaging::describe(engine::TypeBuilder<UIPaging>& t) {
  t.field("Pages", &UIPaging::Pages)
      .field("Delay", &UIPaging::Delay)
      .field("AutoPlay", &UIPaging::AutoPlay)
      .field("AutoRepaly", &UIPaging::AutoRepaly)
      .op("SetPages", &UIPaging::SetPages)
      .op("SetDelay", &UIPaging::SetDelay)
      .op("Done", &UIPaging::Done);
}

void UIPaging::SetPages(std::string p) { parseInto(p, Pages); }
void UIPaging::SetDelay(std::string d) { parseInto(d, Delay); }

void UIPaging::Done() {
  auto* paging = engine().findObjectOfType<Paging>();
  if (!paging) return;
  paging->Pages = Pages;
  paging->AutoPlayDelay = static_cast<float>(Delay);
  paging->Auto_Play = AutoPlay;
  paging->Auto_Replay = AutoRepaly;
  // Last, so the rebuild runs with the values just set.
  paging->ResetAll();
}
