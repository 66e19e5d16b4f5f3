// UI widgets: graphics (Image, Text, an invisible raycast area), Button, ScrollRect, RectMask,
// and the pointer-handler interface that widgets and game components implement to receive
// presses and drags.
//
// Pointer routing (the UI system, once per frame after input):
//   - A press goes to the topmost visible raycastTarget graphic under the pointer. From its
//     object upward, the nearest Button is the one pressed, and the nearest object with a
//     PointerHandler component receives the press and the drag: every PointerHandler component
//     of that object gets the calls, a ScrollRect first, then the others in component order.
//   - A drag begins once the pointer has moved dragThreshold pixels from the press (immediately
//     for handlers whose useDragThreshold() is false, like the joystick). A drag that begins
//     takes the click away from a button inside a scroll view.
//   - A click: released over the pressed, interactable button.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/Layout.h"

namespace engine {

class UiPainter;

// ---- Pointer events ---------------------------------------------------------------------------

struct PointerEvent {
  int pointerId = -1;    // -1 the mouse, else the touch id
  Vec2 position;         // screen pixels, top-left origin
  Vec2 delta;            // screen pixels moved since the last event of this pointer
  Vec2 pressPosition;    // where the press began
};

// Multiply inherit this next to Component to receive pointer events on the object.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}
  virtual void onBeginDrag(const PointerEvent&) {}
  virtual void onDrag(const PointerEvent&) {}
  virtual void onEndDrag(const PointerEvent&) {}
  virtual bool useDragThreshold() const { return true; }
};

// ---- Listeners --------------------------------------------------------------------------------

// A listener from scene data: call `operation` on the components of `target` that have it (only
// the one of type `component` when that is set), with `argument` converted to the operation's
// argument type (an int, a float or the text itself).
struct UiListener {
  Ref<SceneObject> target;
  std::string operation;
  std::string component;
  std::string argument;
  static void describe(TypeBuilder<UiListener>& t);
};

// Calls `operation` on the object's components that have it (only those of type `component` when
// that is not empty); a listener whose target has no such operation is logged.
void callUiOperation(SceneObject& object, std::string_view operation, std::string_view component,
                     const OpArg& argument);
// Calls scene-data listeners in order.
void invokeUiListeners(const std::vector<UiListener>& listeners);
// Logs each listener of `field` that has no target or whose target lacks the operation.
void checkUiListeners(const Component& owner, const char* field, const std::vector<UiListener>& listeners);

// Whether a click may reach the component now: a live one is started first when it has not been
// yet; one that is off or inactive only if it started before; never one being destroyed.
bool readyForUiCall(Component& c);

// Listeners added at run time. A set: an (object, operation) or (subscriber, member function)
// pair is in it at most once. Raising tolerates listeners that add or remove listeners. A
// subscriber that is a scene object or component is held weakly: once destroyed it is dropped;
// a component subscriber is called only when ready for calls (see readyForUiCall).
template <class... A>
class ListenerSet {
 public:
  bool add(SceneObject& target, std::string operation, OpArg argument = {}) {
    std::string id = "op:" + operation;
    if (indexOf(&target, id) >= 0) return false;
    entries_.push_back({&target, std::move(id), std::move(operation), &target, std::move(argument), {},
                        target.lifeToken(), true});
    return true;
  }
  void remove(SceneObject& target, std::string_view operation) { erase(&target, "op:" + std::string(operation)); }
  template <class C>
  bool add(C* subscriber, void (C::*handler)(A...)) {
    std::string id = idOf(handler);
    if (indexOf(subscriber, id) >= 0) return false;
    entries_.push_back({subscriber, std::move(id), {}, {}, {}, [subscriber, handler](A... a) { (subscriber->*handler)(a...); }, {}});
    if constexpr (std::is_base_of_v<Trackable, C>) {
      entries_.back().alive = static_cast<const Trackable*>(subscriber)->lifeToken();
      entries_.back().tracked = true;
    }
    if constexpr (std::is_base_of_v<Component, C>) entries_.back().component = subscriber;
    return true;
  }
  template <class C>
  void remove(C* subscriber, void (C::*handler)(A...)) { erase(subscriber, idOf(handler)); }
  void clear() { entries_.clear(); }
  std::size_t size() const {
    dropDead();
    return entries_.size();
  }

  void raise(A... a) {
    dropDead();
    std::vector<Entry> snapshot = entries_;
    for (Entry& e : snapshot) {
      if (indexOf(e.subscriber, e.id) < 0 || e.dead()) continue;  // removed or destroyed meanwhile
      if (e.fn) {
        if (!e.component || readyForUiCall(*e.component)) e.fn(a...);
      } else if (SceneObject* o = e.object.get()) {
        callUiOperation(*o, e.operation, {}, e.argument);
      }
    }
  }

 private:
  struct Entry {
    const void* subscriber;
    std::string id;  // "op:" and the operation, or "fn:" and the member function pointer's bytes
    std::string operation;
    Ref<SceneObject> object;
    OpArg argument;
    std::function<void(A...)> fn;
    std::weak_ptr<char> alive;  // member-function subscribers that are trackable
    bool tracked = false;
    Component* component = nullptr;  // the subscriber, when it is a component
    bool dead() const { return tracked && alive.expired(); }
  };
  void dropDead() const { std::erase_if(entries_, [](const Entry& e) { return e.dead(); }); }
  template <class F>
  static std::string idOf(F handler) {
    std::string id(3 + sizeof(F), '\0');
    id.replace(0, 3, "fn:");
    std::memcpy(id.data() + 3, &handler, sizeof(F));
    return id;
  }
  int indexOf(const void* subscriber, const std::string& id) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].subscriber == subscriber && entries_[i].id == id && !entries_[i].dead()) return static_cast<int>(i);
    return -1;
  }
  void erase(const void* subscriber, const std::string& id) {
    int i = indexOf(subscriber, id);
    if (i >= 0) entries_.erase(entries_.begin() + i);
  }
  mutable std::vector<Entry> entries_;
};

// ---- Graphics ---------------------------------------------------------------------------------

class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;
  // Multiplied into the colour when drawing (a button's pressed and disabled looks).
  Color tint;

  Color drawColor() const { return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}; }
  virtual void draw(UiPainter& painter, Rect screen) = 0;

  static void describe(TypeBuilder<Graphic>& t);
};

// A texture file under <assetDir>/textures/ (empty: none). Scene data naming a missing file is
// reported with its place.
struct Sprite {
  std::string file;
  bool operator==(const Sprite&) const = default;
};

// A value in [0, 1]; scene data outside it is reported.
struct Fraction {
  float value = 1;
};

template <>
struct FieldCodec<Sprite> {
  static const char* typeName() { return "texture file"; }
  static bool read(const DataNode& n, Sprite& v, FieldContext& ctx);
};
template <>
struct FieldCodec<Fraction> {
  static const char* typeName() { return "number from 0 to 1"; }
  static bool read(const DataNode& n, Fraction& v, FieldContext& ctx);
};

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  Sprite sprite;
  bool preserveAspect = false;
  ImageType imageType = ImageType::Simple;  // ("type" names the component in scene data)
  FillMethod fillMethod = FillMethod::Horizontal;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
  // 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;

  float fillAmount() const { return fillAmount_.value; }
  void setFillAmount(float amount) { fillAmount_.value = mathf::clamp01(amount); }

  void draw(UiPainter& painter, Rect screen) override;
  static void describe(TypeBuilder<Image>& t);

 private:
  Fraction fillAmount_;
};

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

// DejaVu Sans (or Bold), at fontSize canvas units, wrapped at word boundaries to the rect width
// when wrap is set; lines break at '\n'. Latin-1 characters; others draw as '?'. Labels do not
// take pointers unless scene data sets raycastTarget (so a caption never blocks a tap).
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  int fontSize = 14;
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  float lineSpacing = 1;

  void draw(UiPainter& painter, Rect screen) override;
  static void describe(TypeBuilder<Text>& t);
};

// Draws nothing; takes pointers where it lies (a touch area).
class RaycastArea : public Graphic {
 public:
  void draw(UiPainter&, Rect) override {}
  static void describe(TypeBuilder<RaycastArea>& t);
};

// Clips its descendants' drawing and pointer hits to its rect (a scroll view's viewport).
class RectMask : public Component {
 public:
  static void describe(TypeBuilder<RectMask>& t);
};

// ---- Button -----------------------------------------------------------------------------------

class Button : public Component {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // empty: the first Graphic on this object
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  std::vector<UiListener> onClick;  // from scene data
  // An input action ("use", "pause"...) that clicks the button on a desktop while it is active
  // and interactable; empty for none.
  std::string action;

  // Run-time listeners (a set; see ListenerSet).
  ListenerSet<>& listeners() { return listeners_; }
  // Clicks: the scene-data listeners, then the run-time ones. Refused while not interactable
  // or not active and enabled.
  bool click();
  void Press() { click(); }
  bool isPressed() const { return pressedBy_ > 0; }

  void awake() override;
  void onDisable() override { pressedBy_ = 0; }
  // The colour tint of the current look.
  Color currentTint() const;
  Graphic* graphic() const;
  static void describe(TypeBuilder<Button>& t);

 private:
  friend class UiSystem;
  ListenerSet<> listeners_;
  int pressedBy_ = 0;  // pointers holding it down
};

// ---- ScrollRect -------------------------------------------------------------------------------

enum class MovementType { Unrestricted, Elastic, Clamped };

// Drags move `content` (a direct child of `viewport`) inside the viewport, in canvas units.
// Released with speed it glides on (inertia, slowing by decelerationRate per second); pulled
// past an edge it springs back over `elasticity` seconds (Elastic) or stops there (Clamped).
// onValueChanged (scene data and run-time listeners) is raised once per frame whenever the
// content moved, for any reason, before the frame's UI is drawn, with the normalised position.
class ScrollRect : public Component, public PointerHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // empty: this object's rect
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 20;  // canvas units per mouse-wheel step over the view
  std::vector<UiListener> onValueChanged;

  ListenerSet<Vec2>& valueChangedListeners() { return valueChanged_; }

  // (0, 0) bottom-left of the content in view, (1, 1) top-right.
  Vec2 normalizedPosition() const;
  void setNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void setHorizontalNormalizedPosition(float x);
  void setVerticalNormalizedPosition(float y);
  Vec2 velocity() const { return velocity_; }
  void setVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  Vec2 contentSize() const;
  Vec2 viewSize() const;
  bool dragging() const { return dragging_; }

  void onBeginDrag(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;
  void onEndDrag(const PointerEvent& e) override;
  // Wheel steps (positive away from the user) move the content down, or left when it scrolls
  // only horizontally.
  void scroll(float steps);
  void awake() override;
  void onDisable() override;
  static void describe(TypeBuilder<ScrollRect>& t);

  // The UI system: glide and spring back once per frame; report a move once per frame.
  void step(float realSeconds);
  void reportIfMoved();

 private:
  RectTransform* view() const;
  // How far the content lies outside the allowed range (0 when inside), for content moved by delta.
  Vec2 outOfBounds(Vec2 delta) const;
  Vec2 dragStartContent_, dragStartPointer_;
  Vec2 velocity_;
  Vec2 lastStepPosition_;
  Vec2 reportedPosition_;
  bool reported_ = false;
  bool dragging_ = false;
  float pixelsToUnits_ = 1;
  ListenerSet<Vec2> valueChanged_;
};

}  // namespace engine
