/*
 * Moves a content rect behind a view by drags, wheel steps and its own momentum, and tells
 * listeners when it has moved. Movement ends up in content->anchoredPosition; outOfBounds() gives
 * the correction that brings a proposed position back to the edges, and the drag, wheel and step
 * code each decide how much of it to apply. While a drag lasts, step() measures the content's
 * speed, and after release it spends that speed on gliding. reportIfMoved() compares positions, so
 * it also notices moves made by other code.
 */
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"

namespace engine {

namespace {

float& axisOf(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far a rubber band gives when pulled `over` past the edge of a view `viewSize` long.
float rubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  // The give grows ever more slowly and stays below viewSize: 100 past the edge of a 200 view
  // gives about 43. The sign follows `over`.
  return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// Critically damped approach of `target` over about `smoothTime` seconds.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // No overshoot past the target.
  if ((target - current > 0) == (result > target)) {
    result = target;
    // Result equals target by now, so the spring comes to rest. dt must not be 0 here; step()
    // returns early for that.
    velocity = (result - target) / dt;
  }
  return result;
}

}  // namespace

RectTransform* ScrollRect::view() const {
  return viewport ? viewport.get() : getComponent<RectTransform>();
}

Vec2 ScrollRect::viewSize() const {
  RectTransform* v = view();
  return v ? v->size() : Vec2{};
}

Vec2 ScrollRect::contentSize() const { return content ? content->size() : Vec2{}; }

Vec2 ScrollRect::outOfBounds(Vec2 delta) const {
  Vec2 offset;
  if (!content || movementType == MovementType::Unrestricted) return offset;
  Rect c = content->localRect();
  Vec2 view = viewSize();
  Vec2 min{c.x + delta.x, c.y + delta.y};
  Vec2 size{c.width, c.height};
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    // The content's rect is measured from its parent's bottom-left, so comparing it with
    // 0..viewLen takes that parent to be the view.
    float lo = axisOf(min, axis), len = axisOf(size, axis), viewLen = axisOf(view, axis);
    // Content smaller than the view is held in place by its pivot.
    if (len < viewLen) {
      float pivot = axisOf(content->pivot, axis);
      // Widens the content to the view's length around its pivot, so the edge tests below pull it
      // to one resting place. With a view of 200, a length of 100 and pivot 1, that place is lo =
      // 100.
      lo -= (viewLen - len) * pivot;
      len = viewLen;
    }
    // A gap at the low end pulls the content back, one at the high end pushes it on: with a view
    // of 200 and a length of 500, lo = 30 gives -30 and lo = -350 gives 50.
    if (lo > 0) axisOf(offset, axis) = -lo;
    else if (lo + len < viewLen) axisOf(offset, axis) = viewLen - (lo + len);
  }
  return offset;
}

Vec2 ScrollRect::normalizedPosition() const {
  Vec2 out;
  if (!content) return out;
  Rect c = content->localRect();
  Vec2 view = viewSize();
  float mins[2] = {c.x, c.y}, sizes[2] = {c.width, c.height};
  for (int axis = 0; axis < 2; ++axis) {
    float hidden = sizes[axis] - axisOf(view, axis);
    // 0 shows the left or bottom end, 1 the right or top: content 500 long in a view of 200 with
    // its edge at -150 gives 0.5. Content that fits has no range to divide by and reports 0 or 1.
    axisOf(out, axis) = hidden <= 0 ? (mins[axis] < 0 ? 1.0f : 0.0f) : -mins[axis] / hidden;
  }
  return out;
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
  setHorizontalNormalizedPosition(p.x);
  setVerticalNormalizedPosition(p.y);
}

void ScrollRect::setHorizontalNormalizedPosition(float x) {
  if (!content) return;
  Rect c = content->localRect();
  float hidden = c.width - viewSize().x;
  // Shifts by the difference between the wanted and the present edge, so it works for any anchors
  // and pivot. Content that fits goes to edge 0.
  content->anchoredPosition.x += -x * std::max(0.0f, hidden) - c.x;
}

void ScrollRect::setVerticalNormalizedPosition(float y) {
  if (!content) return;
  Rect c = content->localRect();
  float hidden = c.height - viewSize().y;
  content->anchoredPosition.y += -y * std::max(0.0f, hidden) - c.y;
}

void ScrollRect::onBeginDrag(const PointerEvent& e) {
  if (!content) return;
  dragging_ = true;
  dragStartPointer_ = e.position;
  dragStartContent_ = content->anchoredPosition;
  const RectTransform* own = getComponent<RectTransform>();
  pixelsToUnits_ = own && own->canvasScale() > 0 ? 1 / own->canvasScale() : 1;
}

void ScrollRect::onDrag(const PointerEvent& e) {
  if (!dragging_ || !content) return;
  // Measured from the start of the drag rather than added up per event, so the rubber band's give
  // does not compound and the content follows the pointer back.
  Vec2 pixels = e.position - dragStartPointer_;
  // Screen y runs down and canvas y up, hence the minus.
  Vec2 units{horizontal ? pixels.x * pixelsToUnits_ : 0, vertical ? -pixels.y * pixelsToUnits_ : 0};
  Vec2 position = dragStartContent_ + units;
  Vec2 offset = outOfBounds(position - content->anchoredPosition);
  position += offset;
  if (movementType == MovementType::Elastic) {
    Vec2 view = viewSize();
    // The line above put the content at the edge; this lets it out again by the damped amount.
    // Pulled 100 past a 200 view, offset.x is -100 and the content ends about 43 out.
    if (offset.x != 0) position.x -= rubberDelta(offset.x, view.x);
    if (offset.y != 0) position.y -= rubberDelta(offset.y, view.y);
  }
  content->anchoredPosition = position;
}

void ScrollRect::onEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::scroll(float steps) {
  if (!content || dragging_ || steps == 0) return;
  Vec2 delta = vertical ? Vec2{0, -steps} : Vec2{horizontal ? steps : 0, 0};
  Vec2 position = content->anchoredPosition + delta * scrollSensitivity;
  // An elastic view may overshoot here, and step() springs it back.
  if (movementType == MovementType::Clamped) position += outOfBounds(position - content->anchoredPosition);
  content->anchoredPosition = position;
}

void ScrollRect::awake() {
  checkUiListeners(*this, "onValueChanged", onValueChanged);
  if (content) {
    // The starting position counts as already reported, so listeners hear of later moves alone.
    reportedPosition_ = lastStepPosition_ = content->anchoredPosition;
    reported_ = true;
  }
}

void ScrollRect::onDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::step(float dt) {
  if (!content || dt <= 0) return;
  Vec2 position = content->anchoredPosition;
  Vec2 offset = outOfBounds({});
  if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
    for (int axis = 0; axis < 2; ++axis) {
      float& v = axisOf(velocity_, axis);
      float& p = axisOf(position, axis);
      if (movementType == MovementType::Elastic && axisOf(offset, axis) != 0) {
        p = smoothDamp(p, p + axisOf(offset, axis), v, elasticity, dt);
        if (std::fabs(v) < 1) v = 0;
      } else if (inertia) {
        // The rate is the share of speed left after one second, whatever the frame rate: at 0.25,
        // a speed of 400 falls to 100 in one step of 1 s or two of 0.5 s.
        v *= std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        p += v * dt;
      } else {
        v = 0;
      }
    }
    if (movementType == MovementType::Clamped) position += outOfBounds(position - content->anchoredPosition);
    content->anchoredPosition = position;
  }
  if (dragging_ && inertia) {
    Vec2 measured = (content->anchoredPosition - lastStepPosition_) / dt;
    // Smooths the speed over several frames, so one jerky frame at release does not decide the
    // glide. At 60 frames a second each frame counts for a sixth.
    velocity_ = Vec2::lerp(velocity_, measured, dt * 10);
  }
  // Kept up outside drags too, so the first step of a drag does not measure older movement.
  lastStepPosition_ = content->anchoredPosition;
}

void ScrollRect::reportIfMoved() {
  if (!content) return;
  Vec2 position = content->anchoredPosition;
  if (reported_ && position == reportedPosition_) return;
  bool first = !reported_;
  reported_ = true;
  // Stored before the listeners run, so a move made by a listener is still seen as a change at the
  // next call.
  reportedPosition_ = position;
  if (first) return;
  Vec2 normalized = normalizedPosition();
  invokeUiListeners(onValueChanged);
  valueChanged_.raise(normalized);
}

void ScrollRect::describe(TypeBuilder<ScrollRect>& t) {
  t.field("content", &ScrollRect::content)
      .field("viewport", &ScrollRect::viewport)
      .field("horizontal", &ScrollRect::horizontal)
      .field("vertical", &ScrollRect::vertical)
      .field("movementType", &ScrollRect::movementType)
      .field("elasticity", &ScrollRect::elasticity)
      .field("inertia", &ScrollRect::inertia)
      .field("decelerationRate", &ScrollRect::decelerationRate)
      .field("scrollSensitivity", &ScrollRect::scrollSensitivity)
      .field("onValueChanged", &ScrollRect::onValueChanged)
      .op("StopMovement", &ScrollRect::StopMovement);
}

}  // namespace engine
