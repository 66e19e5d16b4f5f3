/*
 * Turns anchors, pivots and offsets into rectangles in canvas units, and lines up the children of
 * layout groups. rectIn() does the arithmetic for a given parent size; localRect() finds that size
 * by climbing the parents until a canvas or another rect answers, so a nested rect is worked out
 * again up the chain at each call. A layout group writes into its children's RectTransforms, so it
 * has to run before their rects are read.
 */
#include "engine/ui/Layout.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace engine {

namespace {
Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vec2 kHeadlessScreen{1280, 720};
}  // namespace

// ---- Canvas ------------------------------------------------------------------------------------

float Canvas::scaleFactor(Vec2 screen) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  // Blending logarithms gives a geometric mean: at 0.5, one side doubled and the other halved
  // cancel out. With a 1280x720 reference, a 2560x720 screen at 0.5 has logs 1 and 0, so the
  // factor is 2^0.5, about 1.41.
  float logWidth = std::log2(screen.x / referenceResolution.x);
  float logHeight = std::log2(screen.y / referenceResolution.y);
  return std::exp2(mathf::lerp(logWidth, logHeight, matchWidthOrHeight));
}

Vec2 Canvas::currentSize() const {
  const UiSystem* ui = engine().system<UiSystem>();
  return size(ui ? ui->screenSize() : kHeadlessScreen);
}

void Canvas::describe(TypeBuilder<Canvas>& t) {
  t.field("referenceResolution", &Canvas::referenceResolution).field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}

// ---- RectTransform -------------------------------------------------------------------------------

Vec2 RectTransform::offsetMin() const { return anchoredPosition - mul(sizeDelta, pivot); }
Vec2 RectTransform::offsetMax() const { return anchoredPosition + mul(sizeDelta, Vec2(1, 1) - pivot); }

void RectTransform::setOffsetMin(Vec2 v) {
  Vec2 change = v - offsetMin();
  // The size shrinks by the move and the pivot point shifts by the (1 - pivot) share of it, which
  // leaves offsetMax() where it was.
  sizeDelta -= change;
  anchoredPosition += mul(change, Vec2(1, 1) - pivot);
}

void RectTransform::setOffsetMax(Vec2 v) {
  Vec2 change = v - offsetMax();
  sizeDelta += change;
  // The pivot point takes the pivot's share of the growth, so offsetMin() stays put.
  anchoredPosition += mul(change, pivot);
}

void RectTransform::stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {};
  sizeDelta = {};
}

Rect RectTransform::rectIn(Vec2 parentSize) const {
  Vec2 cornerMin = mul(anchorMin, parentSize);
  Vec2 cornerMax = mul(anchorMax, parentSize);
  Vec2 size = cornerMax - cornerMin + sizeDelta;
  // With a 1000x500 parent, anchors 0..1, a centred pivot and sizeDelta (-20, -20), the size is
  // 980x480 and min comes out at (10, 10).
  Vec2 pivotPoint = cornerMin + mul(cornerMax - cornerMin, pivot) + anchoredPosition;
  Vec2 min = pivotPoint - mul(size, pivot);
  return {min.x, min.y, size.x, size.y};
}

Rect RectTransform::localRect() const {
  // The nearest parent that has a rect decides; objects without one fill their parent.
  Vec2 parentSize = kHeadlessScreen;
  for (SceneObject* p = gameObject().parent(); p; p = p->parent()) {
    // The canvas is tested before the rect, so an object with both answers with the canvas size.
    if (const Canvas* canvas = p->getComponent<Canvas>()) {
      parentSize = canvas->currentSize();
      break;
    }
    if (const RectTransform* rt = p->getComponent<RectTransform>()) {
      parentSize = rt->size();
      break;
    }
  }
  return rectIn(parentSize);
}

void RectTransform::describe(TypeBuilder<RectTransform>& t) {
  t.field("anchorMin", &RectTransform::anchorMin)
      .field("anchorMax", &RectTransform::anchorMax)
      .field("pivot", &RectTransform::pivot)
      .field("anchoredPosition", &RectTransform::anchoredPosition)
      .field("sizeDelta", &RectTransform::sizeDelta);
}

// ---- LayoutGroup ---------------------------------------------------------------------------------

void LayoutGroup::arrange() {
  float cursor = padding;
  bool any = false;
  for (SceneObject* child : gameObject().children()) {
    // Skipped children take up neither room nor spacing.
    if (!child->activeSelf() || child->destroyPending()) continue;
    RectTransform* rt = child->getComponent<RectTransform>();
    if (!rt) continue;
    if (any) cursor += spacing;
    any = true;
    if (vertical) {
      rt->anchorMin = {expandCrossAxis ? 0.0f : 0.5f, 1};
      rt->anchorMax = {expandCrossAxis ? 1.0f : 0.5f, 1};
      rt->pivot = {0.5f, 1};
      rt->anchoredPosition = {0, -cursor};
      if (expandCrossAxis) rt->sizeDelta.x = 0;
      // The anchors coincide along this axis, so sizeDelta.y is the child's real height. With
      // padding 10, spacing 5 and two children 30 high, the tops land at -10 and -45 and the
      // cursor ends at 75.
      cursor += rt->sizeDelta.y;
    } else {
      rt->anchorMin = {0, expandCrossAxis ? 0.0f : 0.5f};
      rt->anchorMax = {0, expandCrossAxis ? 1.0f : 0.5f};
      rt->pivot = {0, 0.5f};
      rt->anchoredPosition = {cursor, 0};
      if (expandCrossAxis) rt->sizeDelta.y = 0;
      cursor += rt->sizeDelta.x;
    }
  }
  // The cursor stands at the end of the last child, so one more padding closes the group; without
  // children the size is twice the padding.
  if (fitContent)
    if (RectTransform* own = getComponent<RectTransform>()) (vertical ? own->sizeDelta.y : own->sizeDelta.x) = cursor + padding;
}

void LayoutGroup::describe(TypeBuilder<LayoutGroup>& t) {
  t.field("vertical", &LayoutGroup::vertical)
      .field("spacing", &LayoutGroup::spacing)
      .field("padding", &LayoutGroup::padding)
      .field("expandCrossAxis", &LayoutGroup::expandCrossAxis)
      .field("fitContent", &LayoutGroup::fitContent);
}

}  // namespace engine
