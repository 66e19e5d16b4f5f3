// Canvas and rect layout.
//
// A Canvas sits on a root object; its subtree is the UI, drawn in hierarchy order (later objects
// over earlier ones). The canvas scales its reference resolution to the screen: scale factor =
// the geometric blend of screenWidth/refWidth and screenHeight/refHeight by matchWidthOrHeight
// (0 = width only, 1 = height only). Canvas units are screen pixels / scale factor.
//
// RectTransform places an object inside its parent's rect, in canvas units with y UP and the
// origin at the parent's bottom-left (so a negative anchoredPosition.y moves down):
//   anchor corners  = parent.min + anchorMin/anchorMax x parent.size
//   size            = (anchor corners' distance) + sizeDelta
//   pivot point     = anchor corners' lerp by pivot + anchoredPosition
// offsetMin/offsetMax are the rect's corners relative to the anchor corners (set them to stretch).
// The object's transform localScale (x, y) scales the rect and its children about the pivot; its
// local rotation about z turns what it and its children draw (and where they take pointers)
// about the pivot, counter-clockwise for positive angles. screenRect() is before turning.
// An object without a RectTransform inside a canvas fills its parent's rect.
// screenRect() is in screen pixels, origin top-left, y down, as of the last layout pass (the UI
// system runs one at the start of every frame and before drawing).
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0.5f;

  float scaleFactor(Vec2 screen) const;
  // The canvas size in canvas units for a screen size, and for the UI system's current screen.
  Vec2 size(Vec2 screen) const { return screen / scaleFactor(screen); }
  Vec2 currentSize() const;

  static void describe(TypeBuilder<Canvas>& t);
};

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void setOffsetMin(Vec2 v);
  void setOffsetMax(Vec2 v);
  // Stretches over the whole parent (anchors 0..1, no offsets).
  void stretch();

  // This rect in its parent's local space (origin at the parent's bottom-left, canvas units, y
  // up), computed now from the chain of parents. Scale is ignored.
  Rect localRect() const;
  Vec2 size() const { Rect r = localRect(); return {r.width, r.height}; }
  // Screen pixels, origin top-left, as of the last layout pass.
  Rect screenRect() const { return screenRect_; }
  // Screen pixels per canvas unit of its canvas, as of the last layout pass.
  float canvasScale() const { return canvasScale_; }
  // The rect in a parent of the given size (the one computation both paths share).
  Rect rectIn(Vec2 parentSize) const;

  static void describe(TypeBuilder<RectTransform>& t);

 private:
  friend class UiSystem;
  Rect screenRect_;
  float canvasScale_ = 1;
};

// Places its active children one after another, in hierarchy order: left to right (vertically
// centred, or stretched over its height with expandCrossAxis) or, when vertical, top to bottom.
// Each child keeps its sizeDelta along the axis; anchors, pivot and position are set by the group
// (and, with expandCrossAxis, the size across it).
// With fitContent the group's own size along the axis becomes the children's total extent.
// Arranged at every layout pass.
class LayoutGroup : public Component {
 public:
  bool vertical = false;
  float spacing = 0;
  float padding = 0;  // before the first child and after the last
  bool expandCrossAxis = true;
  bool fitContent = false;

  void arrange();
  static void describe(TypeBuilder<LayoutGroup>& t);
};

}  // namespace engine
