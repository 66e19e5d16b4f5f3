/*
 * Places the UI on screen, passes pointer input to it and draws it. A layout pass walks down from
 * the root canvases and fills flat lists of graphics, buttons, scroll views and touch pads, which
 * raycast, input handling and drawing then read. frameBegin lays out, turns pointer states into
 * presses, drags and clicks, and steps the scroll views; gui lays out again, sets button tints and
 * draws in list order. Drawing runs from first to last and raycast from last to first, so the
 * graphic on top is the one hit. Captures outlive the layouts and tie a held pointer to what it
 * pressed.
 */
#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Draw2D.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiPainter.h"

namespace engine {

namespace {

constexpr Vec2 kHeadlessScreen{1280, 720};

// Local canvas units (y up, origin at a rect's bottom-left) to screen pixels: origin + scale * p.
struct Mapping {
  // For a root canvas on a 720 pixel high screen with factor 2, origin is (0, 720) and scale is
  // (2, -2), so canvas point (10, 20) lands on pixel (20, 680). The negative y scale turns y up
  // into y down.
  Vec2 origin;
  Vec2 scale;
  Vec2 apply(Vec2 p) const { return {origin.x + scale.x * p.x, origin.y + scale.y * p.y}; }
};

// The flipped y puts the mapped top-right corner above the bottom-left one, hence the minimum and
// the absolute size. With origin (20, 680), scale (2, -2) and size (50, 10) the corners are (20,
// 680) and (120, 660), giving x 20, y 660, width 100, height 20.
Rect screenOf(const Mapping& m, Vec2 size) {
  Vec2 a = m.apply({0, 0}), b = m.apply(size);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// Rects that do not meet give zero width or height, never a negative one: x spans 0..100 and
// 150..200 give x0 = 150, x1 = 100 and width 0.
Rect intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// One graphic as the last layout placed it. The reference can turn null before the item is used,
// so readers of the list test it first.
struct DrawItem {
  Ref<Graphic> graphic;
  Rect screen;  // before spinning
  Spin spin;
  Rect clip;
  bool clipped = false;
  float scale = 1;
};

// What one pointer pressed, kept from press to release. Handler and button are looked up
// separately, so a press on a button inside a scroll view holds both, and the start of a drag then
// cancels the click.
struct Capture {
  int pointer = 0;
  Ref<SceneObject> handler;  // the object whose PointerHandlers get the press and drag
  Ref<Button> button;
  Vec2 pressPosition, last;
  bool dragging = false;
  bool clickEligible = true;
};

// Starts at the object itself, so a label under a button finds that button. A button that is off
// is passed over in favour of one higher up, but a non-interactable one is still returned; click()
// refuses it.
Button* nearestButton(SceneObject* o) {
  for (; o; o = o->parent())
    if (Button* b = o->getComponent<Button>(); b && b->isActiveAndEnabled()) return b;
  return nullptr;
}

SceneObject* nearestHandlerObject(SceneObject* o) {
  for (; o; o = o->parent())
    for (const auto& c : o->components())
      if (c->isActiveAndEnabled() && dynamic_cast<PointerHandler*>(c.get())) return o;
  return nullptr;
}

}  // namespace

// layout() rebuilds the first four lists from scratch, so code that may trigger a layout while
// looping over one must loop over a copy.
struct UiSystem::Impl {
  std::vector<DrawItem> items;
  std::vector<Ref<ScrollRect>> scrolls;
  std::vector<Ref<Button>> buttons;
  std::vector<Ref<TouchPad>> pads;
  std::vector<Capture> captures;
  std::unique_ptr<UiPainter> painter;

  void visit(SceneObject& o, Mapping m, Spin spin, Vec2 size, Rect clip, bool clipped, float canvasScale, bool root) {
    // Returning here drops the whole subtree, so hidden children are neither drawn, hit nor
    // stepped.
    if (o.destroyPending() || !o.activeSelf()) return;
    // Comes before the child loop, so what the group sets on its children counts in this same
    // pass.
    if (LayoutGroup* group = o.getComponent<LayoutGroup>(); group && group->enabled()) group->arrange();
    RectTransform* rt = o.getComponent<RectTransform>();
    if (rt && !root) {
      Rect r = rt->rectIn(size);
      Vec3 s = o.transform().localScale();
      // Scaling keeps the pivot in place and moves the corner towards it. A rect at x 100, width
      // 200, pivot 0.5 and scale 0.5 has its pivot at 200 and its corner at 200 + 0.5 * (100 -
      // 200) = 150, so it covers 150..250.
      Vec2 pivotPoint{r.x + r.width * rt->pivot.x, r.y + r.height * rt->pivot.y};
      Vec2 corner{pivotPoint.x + s.x * (r.x - pivotPoint.x), pivotPoint.y + s.y * (r.y - pivotPoint.y)};
      m = {m.apply(corner), {m.scale.x * s.x, m.scale.y * s.y}};
      size = {r.width, r.height};
    }
    Rect screen = screenOf(m, size);
    if (rt && !root) {
      Quat q = o.transform().localRotation();
      if (q.z != 0) {
        // Pivot y counts from the bottom while screen y counts from the top, hence 1 - pivot.y.
        // The turn goes into the spin, not the mapping, so screen rects stay upright and children
        // inherit the turn.
        Vec2 pivot{screen.x + screen.width * rt->pivot.x, screen.y + screen.height * (1 - rt->pivot.y)};
        spin = spin.turnedAbout(pivot, q.eulerAngles().z);
      }
    }
    if (rt) {
      rt->screenRect_ = screen;
      // An object scaled to 0 stores the canvas factor instead of 0.
      rt->canvasScale_ = std::fabs(m.scale.x) > 0 ? std::fabs(m.scale.x) : canvasScale;
    }
    // Set before the components are gathered, so a mask also clips graphics on its own object.
    // Nested masks are intersected here, which lets gui() keep a single clip on the stack.
    if (o.getComponent<RectMask>()) {
      clip = clipped ? intersect(clip, screen) : screen;
      clipped = true;
    }
    for (const auto& c : o.components()) {
      if (!c->isActiveAndEnabled()) continue;
      Component* comp = c.get();
      if (auto* g = dynamic_cast<Graphic*>(comp)) {
        // Clears the tint left from the previous pass; gui() puts the button tints back after its
        // layout.
        g->tint = Color::white();
        items.push_back({g, screen, spin, clip, clipped, std::fabs(m.scale.x)});
      } else if (auto* b = dynamic_cast<Button*>(comp)) {
        buttons.emplace_back(b);
      } else if (auto* s = dynamic_cast<ScrollRect*>(comp)) {
        scrolls.emplace_back(s);
      } else if (auto* p = dynamic_cast<TouchPad*>(comp)) {
        pads.emplace_back(p);
      }
    }
    for (SceneObject* child : o.children()) visit(*child, m, spin, size, clip, clipped, canvasScale, false);
  }

  // Every PointerHandler of the object, a scroll view first.
  template <class F>
  void send(Engine& engine, SceneObject* o, F f) {
    // Handlers are gathered before the first call, so the component list is not being walked while
    // they run. Activity is tested just before each call: a handler switched off by an earlier one
    // is skipped.
    if (!o) return;
    std::vector<Component*> order;
    for (const auto& c : o->components())
      if (dynamic_cast<ScrollRect*>(c.get())) order.insert(order.begin(), c.get());
      else if (dynamic_cast<PointerHandler*>(c.get())) order.push_back(c.get());
    for (Component* c : order)
      if (c->isActiveAndEnabled() && engine.readyForCalls(*c)) f(*dynamic_cast<PointerHandler*>(c));
  }
};

UiSystem::UiSystem(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {}
UiSystem::~UiSystem() = default;

// The Draw2D size wins over the override, and the override counts when both its sides are
// positive.
Vec2 UiSystem::screenSize() const {
  if (const Draw2D* d = engine_.service<Draw2D>()) return d->screenSize();
  return screenOverride_.x > 0 && screenOverride_.y > 0 ? screenOverride_ : kHeadlessScreen;
}

void UiSystem::layout() {
  Impl& m = *impl_;
  m.items.clear();
  m.scrolls.clear();
  m.buttons.clear();
  m.pads.clear();
  Vec2 screen = screenSize();
  // The canvases by their list (active ones, in scene order), not by a walk over every object.
  const SceneObject* previous = nullptr;
  for (const Canvas* canvas : engine_.findObjectsOfType<Canvas>()) {
    SceneObject* o = &canvas->gameObject();
    // Canvases below a parent are reached through their root's walk. Since previous is set before
    // the enabled test, a disabled first canvas hides its object even if a second canvas on it is
    // enabled.
    if (o->parent() || o == previous) continue;
    previous = o;  // the object's first canvas is the one that counts
    if (!canvas->enabled()) continue;
    float s = canvas->scaleFactor(screen);
    m.visit(*o, Mapping{{0, screen.y}, {s, -s}}, Spin{}, canvas->size(screen), {}, false, s, true);
  }
}

Graphic* UiSystem::raycast(Vec2 pixel) const {
  for (auto it = impl_->items.rbegin(); it != impl_->items.rend(); ++it) {
    Graphic* g = it->graphic.get();
    if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
    // Clip rects are not spun, so they are tested with the raw pixel; the graphic's own rect is
    // tested with the pixel turned back.
    if (it->clipped && !it->clip.contains(pixel)) continue;
    if (it->screen.contains(it->spin.identity ? pixel : it->spin.unapply(pixel))) return g;
  }
  return nullptr;
}

// The caller must pass an empty why, since text already in it reads as a failure. The point is the
// centre of the rect from the last layout, and it counts when the topmost graphic there leads back
// to this button.
bool UiSystem::buttonPoint(const Button& button, Vec2& pixel, std::string& why) const {
  const RectTransform* rt = button.getComponent<RectTransform>();
  if (!button.isActiveAndEnabled()) why = "the button is not active";
  else if (!button.interactable) why = "the button is not interactable";
  else if (!rt) why = "the button has no RectTransform";
  else if (screenCovered()) why = "a full-screen ad covers the screen";
  if (!why.empty()) return false;
  Rect r = rt->screenRect();
  pixel = {r.x + r.width / 2, r.y + r.height / 2};
  Graphic* hit = raycast(pixel);
  if (hit && nearestButton(&hit->gameObject()) == &button) return true;
  why = hit ? "covered by " + hit->gameObject().path() : "nothing there takes pointers";
  return false;
}

void UiSystem::frameBegin() {
  Impl& m = *impl_;
  layout();
  for (auto& p : m.pads)
    if (p) p->beginFrame();
  Input* input = engine_.service<Input>();
  if (input && screenCovered()) {
    // Captures survive the cover, so a pointer still held afterwards can go on dragging, but its
    // release no longer clicks.
    for (Capture& c : m.captures) c.clickEligible = false;
    input = nullptr;
  }
  if (input) {
    for (const PointerState& p : input->pointers()) {
      auto capture = std::find_if(m.captures.begin(), m.captures.end(), [&](const Capture& c) { return c.pointer == p.id; });
      if (p.pressed && capture == m.captures.end()) {
        Capture c;
        c.pointer = p.id;
        c.pressPosition = c.last = p.position;
        if (Graphic* hit = raycast(p.position)) {
          c.handler = nearestHandlerObject(&hit->gameObject());
          c.button = nearestButton(&hit->gameObject());
        }
        if (Button* b = c.button.get(); b && b->interactable) ++b->pressedBy_;
        PointerEvent e{p.id, p.position, {}, p.position};
        m.send(engine_, c.handler.get(), [&](PointerHandler& h) { h.onPointerDown(e); });
        m.captures.push_back(c);
        // push_back may move the storage, so the iterator is taken anew. A pointer pressed and
        // released within one frame goes on to the release branch below in this same pass.
        capture = m.captures.end() - 1;
      }
      if (capture == m.captures.end()) continue;
      Capture& c = *capture;
      if (p.position != c.last) {
        PointerEvent e{p.id, p.position, p.position - c.last, c.pressPosition};
        if (!c.dragging && c.handler) {
          // One handler asking for the threshold is enough to hold the drag back for the whole
          // object. Without a handler no drag begins, so movement alone does not cancel a button's
          // click.
          bool threshold = false;
          m.send(engine_, c.handler.get(), [&](PointerHandler& h) { threshold = threshold || h.useDragThreshold(); });
          if (!threshold || Vec2::distance(p.position, c.pressPosition) >= dragThreshold) {
            c.dragging = true;
            c.clickEligible = false;
            m.send(engine_, c.handler.get(), [&](PointerHandler& h) { h.onBeginDrag(e); });
          }
        }
        if (c.dragging) m.send(engine_, c.handler.get(), [&](PointerHandler& h) { h.onDrag(e); });
        c.last = p.position;
      }
      if (p.released || !p.held) {
        PointerEvent e{p.id, p.position, {}, c.pressPosition};
        // The end of a drag is sent before the pointer-up. The click comes last and needs the
        // release to land on the button that was pressed.
        if (c.dragging) m.send(engine_, c.handler.get(), [&](PointerHandler& h) { h.onEndDrag(e); });
        m.send(engine_, c.handler.get(), [&](PointerHandler& h) { h.onPointerUp(e); });
        if (Button* b = c.button.get()) {
          if (b->pressedBy_ > 0) --b->pressedBy_;
          Graphic* hit = raycast(p.position);
          if (c.clickEligible && hit && nearestButton(&hit->gameObject()) == b) b->click();
        }
        m.captures.erase(capture);
      }
    }
    // Copy: a click may ask for a layout, which rebuilds the list.
    std::vector<Ref<Button>> buttons = m.buttons;
    for (auto& b : buttons)
      if (Button* button = b.get(); button && !button->action.empty() && input->getActionDown(button->action))
        button->click();
    // The wheel goes to the nearest active scroll view at or above the graphic under the first
    // pointer.
    if (float steps = input->wheelSteps(); steps != 0)
      if (Graphic* hit = raycast(input->pointers().front().position))
        for (SceneObject* o = &hit->gameObject(); o; o = o->parent())
          if (ScrollRect* s = o->getComponent<ScrollRect>(); s && s->isActiveAndEnabled()) {
            s->scroll(steps);
            break;
          }
  }
  float dt = engine_.time().unscaledDeltaTime;
  for (auto& s : m.scrolls)
    if (s) s->step(dt);
}

void UiSystem::gui() {
  Impl& m = *impl_;
  layout();
  // Must follow layout(), which resets the tints to white.
  for (auto& b : m.buttons)
    if (Button* button = b.get())
      if (Graphic* g = button->graphic()) g->tint = button->currentTint();
  // A copy: value-changed listeners may ask for a layout, which rebuilds the list.
  std::vector<Ref<ScrollRect>> scrolls = m.scrolls;
  for (auto& s : scrolls)
    if (s) s->reportIfMoved();

  Draw2D* draw = engine_.service<Draw2D>();
  if (!draw) return;
  // Cached textures belong to one Draw2D, so a new service needs a new painter.
  if (!m.painter || &m.painter->target() != draw) m.painter = std::make_unique<UiPainter>(engine_, *draw);
  bool clipping = false;
  Rect clip;
  for (const DrawItem& item : m.items) {
    Graphic* g = item.graphic.get();
    if (!g || !g->isActiveAndEnabled()) continue;
    // The clip changes only between items whose clips differ, and the old one is popped before the
    // next is pushed, so at most one is active.
    if (item.clipped != clipping || (clipping && !(item.clip == clip))) {
      if (clipping) draw->popClip();
      if (item.clipped) draw->pushClip(item.clip);
      clipping = item.clipped;
      clip = item.clip;
    }
    m.painter->scale = item.scale;
    m.painter->setSpin(item.spin);
    g->draw(*m.painter, item.screen);
  }
  if (clipping) draw->popClip();
}

void UiSystem::sceneUnloaded() {
  if (impl_->painter) impl_->painter->forgetTextures();
  impl_->items.clear();
  impl_->scrolls.clear();
  impl_->buttons.clear();
  impl_->pads.clear();
  impl_->captures.clear();
}

// ---- Registration --------------------------------------------------------------------------------

void registerUiTypes(TypeRegistry& r) {
  r.addEnum<ImageType>({{"Simple", 0}, {"Filled", 1}});
  r.addEnum<FillMethod>({{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2}});
  // Values run row by row, three to a row: MiddleRight is 3 * 1 + 2 = 5.
  r.addEnum<TextAnchor>({{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3},
                         {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7},
                         {"LowerRight", 8}});
  r.addEnum<MovementType>({{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});
  r.addEnum<JoystickAxes>({{"Both", 0}, {"HorizontalOnly", 1}, {"VerticalOnly", 2}});
  r.add<UiListener>("UiListener");
  r.add<Canvas>("Canvas");
  r.add<RectTransform>("RectTransform");
  r.add<LayoutGroup>("LayoutGroup");
  r.add<Graphic>("Graphic");
  r.add<Image>("Image");
  r.add<Text>("Text");
  r.add<RaycastArea>("RaycastArea");
  r.add<RectMask>("RectMask");
  r.add<Button>("Button");
  r.add<ScrollRect>("ScrollRect");
  r.add<Joystick>("Joystick");
  r.add<TouchPad>("TouchPad");
}

UiSystem& installUi(Engine& engine) {
  // A repeated call returns the existing system and adds no second hit test.
  if (UiSystem* existing = engine.system<UiSystem>()) return *existing;
  if (!engine.service<Input>()) installInput(engine);
  UiSystem& ui = engine.addSystem(std::make_unique<UiSystem>(engine));
  if (Input* input = engine.service<Input>()) {
    // The touch-pad is a look area, not a control: presses on it still count as the game view's.
    input->setUiHitTest([&ui](Vec2 p) {
      if (ui.screenCovered()) return true;
      Graphic* hit = ui.raycast(p);
      if (!hit) return false;
      SceneObject* handler = nearestHandlerObject(&hit->gameObject());
      return !(handler && handler->getComponent<TouchPad>());
    });
  }
  return ui;
}

}  // namespace engine
