/*
 * Collects key, text, mouse, touch, controller and focus events in a queue and turns them, once
 * per beginFrame, into the state that the getters read. The feeding functions push records;
 * beginFrame clears the previous frame's edges, replays the queue in arrival order through
 * State::apply, advances the smoothed axes and rebuilds the pointer lists. An event fed now
 * therefore stays invisible until the next beginFrame. The shared data lives in one State object
 * owned by Input, and InputSystem ties that Input to the engine's frame and service table.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr float kPointerAxisScale = 0.1f;  // "Mouse X/Y": pixels x 0.1
constexpr float kWheelAxisScale = 0.1f;
constexpr float kKeyAxisSpeed = 3.0f;      // units per second toward the key target
constexpr float kStickDeadZone = 0.19f;
constexpr int kMouseId = -1;

constexpr int kKeyCount = static_cast<int>(Key::Count);
constexpr int kButtonCount = static_cast<int>(ControllerButton::Count);
constexpr int kAxisCount = static_cast<int>(ControllerAxis::Count);

// Held now, went down this frame, went up this frame.
struct Edges {
  bool held = false, down = false, up = false;
  void press() { held = true; down = true; }
  // The up edge needs a prior press, so a stray release, or the mass release on focus loss,
  // reports nothing for an input that was not held. Press then release within one frame leaves
  // held false with both down and up true.
  void release() { if (held) up = true; held = false; }
  void newFrame() { down = up = false; }
};

// Two-way table between keys and lower-case names. The loops below rely on A to Z, Digit0 to
// Digit9 and F1 to F12 being contiguous in Key.
struct KeyNames {
  std::array<std::string, kKeyCount> names;
  std::unordered_map<std::string, Key> byName;
  KeyNames() {
    auto set = [&](Key k, std::string n) {
      // The map entry is written first because the next statement moves n away.
      byName[n] = k;
      names[static_cast<int>(k)] = std::move(n);
    };
    set(Key::None, "none");
    for (int i = 0; i < 26; ++i) set(Key(int(Key::A) + i), std::string(1, char('a' + i)));
    for (int i = 0; i < 10; ++i) set(Key(int(Key::Digit0) + i), std::string(1, char('0' + i)));
    const std::pair<Key, const char*> named[] = {
        {Key::Up, "up"}, {Key::Down, "down"}, {Key::Left, "left"}, {Key::Right, "right"},
        {Key::Escape, "escape"}, {Key::Space, "space"}, {Key::Return, "return"},
        {Key::Backspace, "backspace"}, {Key::Tab, "tab"}, {Key::LeftShift, "leftshift"},
        {Key::RightShift, "rightshift"}, {Key::LeftCtrl, "leftctrl"}, {Key::RightCtrl, "rightctrl"},
        {Key::LeftAlt, "leftalt"}, {Key::RightAlt, "rightalt"}};
    for (auto [k, n] : named) set(k, n);
    for (int i = 0; i < 12; ++i) set(Key(int(Key::F1) + i), "f" + std::to_string(i + 1));
    // An alias for lookup alone: it bypasses set, so keyName(Key::Escape) still gives "escape".
    byName["back"] = Key::Escape;
  }
};

// Built on first use and kept until the program ends, so the c_str pointers handed out by keyName
// stay valid.
const KeyNames& keyNames() {
  static const KeyNames names;
  return names;
}

// Rescales what lies beyond the dead zone so the output starts at 0 instead of jumping to 0.19.
// For example -0.595 gives (0.595 - 0.19) / 0.81 = 0.5, and copysign restores the sign: -0.5. The
// min caps input beyond full deflection at 1.
float applyDeadZone(float v) {
  float a = std::fabs(v);
  if (a < kStickDeadZone) return 0;
  return std::copysign(std::min(1.0f, (a - kStickDeadZone) / (1 - kStickDeadZone)), v);
}

// Returns the winning value with its sign rather than a sum: keys at -1 and stick at 0.4 give -1.
// On a tie the first argument wins, which is the key part in the callers.
float largerMagnitude(float a, float b) { return std::fabs(a) >= std::fabs(b) ? a : b; }

// Moves toward the key target; reversing direction starts again from 0.
float smoothTowards(float value, float target, float dt) {
  // With value -0.6, target 1 and dt 0.1, the value drops to 0 here and then moves by 3 x 0.1 to
  // 0.3. A target of 0 skips the reset, so a released key glides back.
  if (target != 0 && value != 0 && (target > 0) != (value > 0)) value = 0;
  return mathf::moveTowards(value, target, kKeyAxisSpeed * dt);
}

}  // namespace

Key keyFromName(std::string_view name) {
  std::string lower(name);
  // The cast to unsigned char is needed because tolower is undefined for negative char values,
  // which UTF-8 bytes can be.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto& by = keyNames().byName;
  auto it = by.find(lower);
  return it == by.end() ? Key::None : it->second;
}

const char* keyName(Key key) {
  int i = static_cast<int>(key);
  return i >= 0 && i < kKeyCount ? keyNames().names[i].c_str() : "none";
}

// ---------------------------------------------------------------------------------------------
// State

struct Input::State {
  enum class Kind : std::uint8_t {
    KeyDown, KeyUp, Text, MouseMove, MouseButton, Wheel, TouchDown, TouchMove, TouchUp,
    StickAxis, PadButton, Focus
  };
  struct Queued {
    Kind kind = Kind::KeyDown;
    int code = 0;     // key, button, axis or touch id
    bool flag = false;
    float value = 0;
    Vec2 position;
    std::string text;
  };
  // A touch from its press until the beginFrame after its release, so the frame that sees it end
  // can still report it. overUi is decided once, at the press.
  struct TouchRecord {
    int id;
    std::uint64_t order;
    Vec2 position, frameStart;
    Edges edges;
    bool overUi = false;
  };
  struct Binding {
    std::vector<Key> keys;
    std::vector<ControllerButton> pads;
    std::vector<MouseButton> mouse;
  };

  Log* log = nullptr;
  std::vector<Queued> queue;
  // A tapped key passes through both lists: tapKey puts it in tapped, the next beginFrame moves it
  // to releaseNext, and the one after that releases it.
  std::vector<Key> tapped, releaseNext;

  std::array<Edges, kKeyCount> keys{};
  std::array<Edges, 3> mouseButtons{};
  std::array<Edges, kButtonCount> pads{};
  std::array<float, kAxisCount> stick{};
  Vec2 mousePosition, mouseFrameStart;
  bool mouseSeen = false, mouseOverUiAtPress = false;
  float wheel = 0, wheelPending = 0;
  std::string typed;
  std::vector<TouchRecord> touchRecords;
  std::uint64_t nextTouchOrder = 1;
  bool focused = true;
  int focusChange = 0;  // +1 gained, -1 lost, this frame

  float smoothH = 0, smoothV = 0;
  std::unordered_map<std::string, Binding> bindings;
  // Mutable so that the const getters can remember which names were already logged.
  mutable std::unordered_set<std::string> reportedNames;
  std::function<bool(Vec2)> uiHitTest;

  // Built in beginFrame for the readers.
  std::vector<PointerState> pointers;
  std::vector<Touch> touches;
  // Index into pointers; 0 is the mouse.
  std::size_t primary = 0;

  bool overUi(Vec2 p) const { return uiHitTest && uiHitTest(p); }
  void reportUnknown(std::string_view what, std::string_view name) const {
    // The kind is part of the key, so one unknown name used both as an axis and as an action is
    // logged once for each use.
    std::string key = std::string(what) + ":" + std::string(name);
    if (log && reportedNames.insert(key).second)
      log->write("Input: unknown " + std::string(what) + " \"" + std::string(name) + "\"");
  }
  // Opposite directions cancel: A and D together give 1 - 1 = 0. Two keys for the same side, such
  // as A and Left, still count as 1.
  float keyAxis(Key negA, Key negB, Key posA, Key posB) const {
    auto held = [&](Key k) { return keys[static_cast<int>(k)].held; };
    return (held(posA) || held(posB) ? 1.0f : 0.0f) - (held(negA) || held(negB) ? 1.0f : 0.0f);
  }
  float rawH() const { return keyAxis(Key::A, Key::Left, Key::D, Key::Right); }
  float rawV() const { return keyAxis(Key::S, Key::Down, Key::W, Key::Up); }
  float stickH() const { return applyDeadZone(stick[int(ControllerAxis::LeftX)]); }
  // The stick reports y down while the axis is positive upward, hence the minus sign.
  float stickV() const { return -applyDeadZone(stick[int(ControllerAxis::LeftY)]); }

  // Matches held touches alone. If an id is lifted and pressed again within one frame, the ended
  // record stays for readers and the new press gets a record of its own.
  TouchRecord* findTouch(int id) {
    for (auto& t : touchRecords)
      if (t.id == id && t.edges.held) return &t;
    return nullptr;
  }

  void push(Kind kind, int code = 0, bool flag = false, float value = 0, Vec2 position = {}) {
    Queued q;
    q.kind = kind;
    q.code = code;
    q.flag = flag;
    q.value = value;
    q.position = position;
    queue.push_back(std::move(q));
  }
  void apply(const Queued& q);
  void buildPointers();
  // Uses find rather than operator[], so asking for an unknown name does not create an empty
  // binding that would then pass as known.
  const Binding* binding(std::string_view name) const {
    auto it = bindings.find(std::string(name));
    if (it == bindings.end()) {
      reportUnknown("button or action", name);
      return nullptr;
    }
    return &it->second;
  }
  // Tests each input bound to the action with pick, which selects held, down or up. Edges belong
  // to the input, not the action: with H and C both held, letting go of C reads as "hide" up while
  // "hide" is still held.
  template <class Pick>
  bool anyBound(const Binding& b, Pick pick) const {
    for (Key k : b.keys) if (pick(keys[static_cast<int>(k)])) return true;
    for (ControllerButton p : b.pads) if (pick(pads[static_cast<int>(p)])) return true;
    for (MouseButton m : b.mouse) if (pick(mouseButtons[static_cast<int>(m)])) return true;
    return false;
  }
};

// Replays one event. Order matters, since a press is hit-tested at the position left by the moves
// queued before it. Codes out of range are dropped, and key code 0 (Key::None) is ignored, so None
// never reads as held.
void Input::State::apply(const Queued& q) {
  switch (q.kind) {
    case Kind::KeyDown: if (q.code > 0 && q.code < kKeyCount) keys[q.code].press(); break;
    case Kind::KeyUp: if (q.code > 0 && q.code < kKeyCount) keys[q.code].release(); break;
    case Kind::Text: typed += q.text; break;
    case Kind::MouseMove: mousePosition = q.position; mouseSeen = true; break;
    case Kind::MouseButton:
      if (q.code < 0 || q.code >= 3) break;
      mouseSeen = true;
      if (q.flag) {
        // Tested on the first left press and kept for the whole drag; a repeated press while held
        // must not replace the answer.
        if (q.code == 0 && !mouseButtons[0].held) mouseOverUiAtPress = overUi(mousePosition);
        mouseButtons[q.code].press();
      } else {
        mouseButtons[q.code].release();
      }
      break;
    case Kind::Wheel: wheel += q.value; break;
    case Kind::TouchDown: {
      if (findTouch(q.code)) break;  // already down: a repeated event
      TouchRecord t{q.code, nextTouchOrder++, q.position, q.position, {}, overUi(q.position)};
      t.edges.press();
      touchRecords.push_back(t);
      break;
    }
    case Kind::TouchMove:
      if (auto* t = findTouch(q.code)) t->position = q.position;
      break;
    case Kind::TouchUp:
      if (auto* t = findTouch(q.code)) {
        // The final position is stored before the release so that the last delta includes the
        // movement up to the lift.
        t->position = q.position;
        t->edges.release();
      }
      break;
    case Kind::StickAxis: if (q.code >= 0 && q.code < kAxisCount) stick[q.code] = q.value; break;
    case Kind::PadButton:
      if (q.code < 0 || q.code >= kButtonCount) break;
      if (q.flag) pads[q.code].press(); else pads[q.code].release();
      break;
    case Kind::Focus:
      // A repeated notice of the same focus state is ignored, so it raises no event and releases
      // nothing.
      if (q.flag != focused) {
        focused = q.flag;
        focusChange = focused ? 1 : -1;
        // Releases made while another window had the keyboard never reach us.
        if (!focused) {
          for (auto& e : keys) e.release();
          for (auto& e : mouseButtons) e.release();
          for (auto& e : pads) e.release();
        }
      }
      break;
  }
}

// Rebuilds the reader lists from the current state. The mouse goes in first, so pointers is never
// empty afterwards and touches start at index 1.
void Input::State::buildPointers() {
  pointers.clear();
  touches.clear();
  const Edges& left = mouseButtons[0];
  PointerState mouse;
  mouse.id = kMouseId;
  mouse.position = mousePosition;
  mouse.delta = mousePosition - mouseFrameStart;
  mouse.held = left.held;
  mouse.pressed = left.down;
  mouse.released = left.up;
  // The release frame (left.up) still uses the answer from the press, so a drag that began on the
  // UI also ends as one. With the button idle this is a plain hover test, made once the mouse has
  // been seen.
  mouse.overUi = (left.held || left.down || left.up) ? mouseOverUiAtPress
                                                     : (mouseSeen && overUi(mousePosition));
  pointers.push_back(mouse);

  // Index 0 is the mouse, so 0 can stand for "none found" in both variables.
  std::size_t firstTouch = 0, firstFree = 0;
  for (const TouchRecord& r : touchRecords) {
    PointerState p;
    p.id = r.id;
    p.position = r.position;
    p.delta = r.position - r.frameStart;
    p.held = r.edges.held;
    p.pressed = r.edges.down;
    p.released = r.edges.up;
    p.overUi = r.overUi;
    pointers.push_back(p);
    std::size_t index = pointers.size() - 1;
    if (!firstTouch) firstTouch = index;
    if (!firstFree && !r.overUi) firstFree = index;

    Touch t;
    t.id = r.id;
    t.position = r.position;
    t.deltaPosition = p.delta;
    t.overUi = r.overUi;
    // Released is tested first: a touch that began and ended within one frame has both flags set
    // and reports Ended, its last chance to be seen.
    t.phase = p.released ? TouchPhase::Ended
              : p.pressed ? TouchPhase::Began
              : p.delta.sqrLength() > 0 ? TouchPhase::Moved
                                        : TouchPhase::Stationary;
    touches.push_back(t);
  }
  // With a joystick finger over the UI at index 1 and a free finger at index 2, the primary is 2;
  // with the joystick finger alone it is 1. Touches that ended this frame are still in the list,
  // so a primary touch's release can be read through pointer().
  primary = firstFree ? firstFree : firstTouch;  // 0 (the mouse) when no touch is down
}

// ---------------------------------------------------------------------------------------------
// Input

Input::Input(Log* log) : s_(std::make_unique<State>()) {
  s_->log = log;
  bindAction("Fire1", Key::LeftCtrl);
  bindAction("Fire1", ControllerButton::South);
  // bindAction has no overload for mouse buttons, so the list is filled directly.
  s_->bindings["Fire1"].mouse.push_back(MouseButton::Left);
  bindAction("Fire2", Key::LeftAlt);
  bindAction("Fire2", ControllerButton::East);
  s_->bindings["Fire2"].mouse.push_back(MouseButton::Right);
  bindAction("Jump", Key::Space);
  bindAction("Submit", Key::Return);
  bindAction("Cancel", Key::Escape);
  bindAction("use", Key::E);
  bindAction("use", ControllerButton::West);
  bindAction("hide", Key::H);
  bindAction("hide", Key::C);
  bindAction("hide", ControllerButton::North);
  bindAction("door", Key::F);
  bindAction("sprint", Key::LeftShift);
  bindAction("sprint", ControllerButton::LeftShoulder);
  bindAction("pause", Key::P);
  bindAction("pause", ControllerButton::Start);
  bindAction("back", Key::Escape);
  bindAction("back", ControllerButton::Back);
  // Puts the mouse into the list at once, so pointer() has an element to return before the first
  // beginFrame.
  s_->buildPointers();
}

Input::~Input() = default;

void Input::keyDown(Key key) { s_->push(State::Kind::KeyDown, static_cast<int>(key)); }
void Input::keyUp(Key key) { s_->push(State::Kind::KeyUp, static_cast<int>(key)); }
void Input::textInput(std::string_view utf8) {
  State::Queued q;
  q.kind = State::Kind::Text;
  // Copies the characters, because the caller's view may be gone by the time the queue is applied.
  q.text = utf8;
  s_->queue.push_back(std::move(q));
}
void Input::mouseMove(Vec2 pixels) {
  s_->push(State::Kind::MouseMove, 0, false, 0, pixels);
}
void Input::mouseButton(MouseButton button, bool down) {
  s_->push(State::Kind::MouseButton, static_cast<int>(button), down);
}
void Input::mouseWheel(float steps) { s_->push(State::Kind::Wheel, 0, false, steps); }
void Input::touchDown(int id, Vec2 pixels) {
  s_->push(State::Kind::TouchDown, id, true, 0, pixels);
}
void Input::touchMove(int id, Vec2 pixels) {
  s_->push(State::Kind::TouchMove, id, true, 0, pixels);
}
void Input::touchUp(int id, Vec2 pixels) {
  s_->push(State::Kind::TouchUp, id, false, 0, pixels);
}
void Input::controllerAxis(ControllerAxis axis, float value) {
  s_->push(State::Kind::StickAxis, static_cast<int>(axis), false, value);
}
void Input::controllerButton(ControllerButton button, bool down) {
  s_->push(State::Kind::PadButton, static_cast<int>(button), down);
}
void Input::focusChanged(bool focused) { s_->push(State::Kind::Focus, 0, focused); }
void Input::tapKey(Key key) {
  keyDown(key);
  s_->tapped.push_back(key);
}

// The order of steps matters: old edges and deltas are cleared first, then scripted releases and
// queued events set new ones, and smoothing and pointers are computed from the result.
void Input::beginFrame(float realSeconds) {
  State& s = *s_;
  for (auto& e : s.keys) e.newFrame();
  for (auto& e : s.mouseButtons) e.newFrame();
  for (auto& e : s.pads) e.newFrame();
  // Drops touches that ended last frame. This must come before the events are applied, or a touch
  // ending now would vanish before anyone read it.
  std::erase_if(s.touchRecords, [](const State::TouchRecord& t) { return !t.edges.held; });
  for (auto& t : s.touchRecords) {
    t.edges.newFrame();
    // Deltas are measured from here, so several moves within one frame add up to a single delta.
    t.frameStart = t.position;
  }
  s.mouseFrameStart = s.mousePosition;
  s.typed.clear();
  s.wheel = 0;
  s.focusChange = 0;

  // Keys tapped by a script go up once a frame has seen them down.
  for (Key k : s.releaseNext) s.keys[static_cast<int>(k)].release();
  s.releaseNext = std::move(s.tapped);
  s.tapped.clear();

  // Moved into a local so that anything fed while events are applied, for instance from the UI hit
  // test, waits for the next frame and cannot disturb this loop. The clear afterwards is needed
  // because a moved-from vector has unspecified contents.
  std::vector<State::Queued> events = std::move(s.queue);
  s.queue.clear();
  for (const auto& q : events) s.apply(q);

  s.smoothH = smoothTowards(s.smoothH, s.rawH(), realSeconds);
  s.smoothV = smoothTowards(s.smoothV, s.rawV(), realSeconds);
  s.buildPointers();

  // Raised last, so handlers that read this Input see the finished frame, including the releases
  // caused by losing focus.
  if (s.focusChange < 0) onFocusLost.raise();
  if (s.focusChange > 0) onFocusGained.raise();
}

float Input::getAxis(std::string_view name) const {
  if (name == "Horizontal") return largerMagnitude(s_->smoothH, s_->stickH());
  if (name == "Vertical") return largerMagnitude(s_->smoothV, s_->stickV());
  // The pointer and wheel axes have no smoothed form, and unknown names are reported there too.
  return getAxisRaw(name);
}

float Input::getAxisRaw(std::string_view name) const {
  const State& s = *s_;
  if (name == "Horizontal") return largerMagnitude(s.rawH(), s.stickH());
  if (name == "Vertical") return largerMagnitude(s.rawV(), s.stickV());
  if (name == "Mouse X") return pointer().delta.x * kPointerAxisScale;
  // Pixels grow downward, so the sign is flipped: moving up 25 pixels is a delta of -25 and reads
  // as 2.5.
  if (name == "Mouse Y") return -pointer().delta.y * kPointerAxisScale;
  if (name == "Mouse ScrollWheel") return s.wheel * kWheelAxisScale;
  s.reportUnknown("axis", name);
  return 0;
}

bool Input::getButton(std::string_view name) const { return getAction(name); }
bool Input::getButtonDown(std::string_view name) const { return getActionDown(name); }
bool Input::getButtonUp(std::string_view name) const { return getActionUp(name); }

bool Input::getAction(std::string_view action) const {
  auto* b = s_->binding(action);
  return b && s_->anyBound(*b, [](const Edges& e) { return e.held; });
}
bool Input::getActionDown(std::string_view action) const {
  auto* b = s_->binding(action);
  return b && s_->anyBound(*b, [](const Edges& e) { return e.down; });
}
bool Input::getActionUp(std::string_view action) const {
  auto* b = s_->binding(action);
  return b && s_->anyBound(*b, [](const Edges& e) { return e.up; });
}

void Input::bindAction(std::string_view action, Key key) {
  auto& keys = s_->bindings[std::string(action)].keys;
  // Binding the same key twice has no effect. An action name not yet in the table is created by
  // the operator[] above.
  if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
}
void Input::bindAction(std::string_view action, ControllerButton button) {
  auto& pads = s_->bindings[std::string(action)].pads;
  if (std::find(pads.begin(), pads.end(), button) == pads.end()) pads.push_back(button);
}
// Asks without logging, unlike the getAction family, so it suits probing for names.
bool Input::hasAction(std::string_view action) const {
  return s_->bindings.count(std::string(action)) != 0;
}

// These getters index the arrays directly, so the argument must be a real key or button;
// Key::Count is one past the end.
bool Input::getKey(Key key) const { return s_->keys[static_cast<int>(key)].held; }
bool Input::getKeyDown(Key key) const { return s_->keys[static_cast<int>(key)].down; }
bool Input::getKeyUp(Key key) const { return s_->keys[static_cast<int>(key)].up; }
bool Input::getMouseButton(MouseButton b) const { return s_->mouseButtons[static_cast<int>(b)].held; }
bool Input::getMouseButtonDown(MouseButton b) const { return s_->mouseButtons[static_cast<int>(b)].down; }
bool Input::getMouseButtonUp(MouseButton b) const { return s_->mouseButtons[static_cast<int>(b)].up; }
// The reference stays valid, but the text behind it is replaced by the next beginFrame; copy it to
// keep it longer.
const std::string& Input::inputString() const { return s_->typed; }

const PointerState& Input::pointer() const { return s_->pointers[s_->primary]; }
const std::vector<PointerState>& Input::pointers() const { return s_->pointers; }
const std::vector<Touch>& Input::touches() const { return s_->touches; }
bool Input::mousePresent() const { return s_->mouseSeen; }
float Input::wheelSteps() const { return s_->wheel; }
void Input::setUiHitTest(std::function<bool(Vec2)> hitTest) { s_->uiHitTest = std::move(hitTest); }
bool Input::hasFocus() const { return s_->focused; }

// ---------------------------------------------------------------------------------------------
// The system

namespace {
// Owns the Input and publishes its address as the service, so the object must stay in place while
// it is registered.
class InputSystem : public EngineSystem {
 public:
  explicit InputSystem(Engine& e) : engine_(e), input_(&e.log()) { e.setService<Input>(&input_); }
  ~InputSystem() override {
    // Clears the service only if it still points at this Input, leaving a replacement set by
    // someone else alone.
    if (engine_.service<Input>() == &input_) engine_.setService<Input>(nullptr);
  }
  // Takes the unscaled delta so that axis smoothing keeps its pace whatever the game's time scale
  // is.
  void frameBegin() override { input_.beginFrame(engine_.time().unscaledDeltaTime); }

 private:
  Engine& engine_;
  Input input_;
};
}  // namespace

void installInput(Engine& engine) {
  // A second call does nothing, which keeps the existing Input with its bindings and held keys as
  // the service.
  if (engine.system<InputSystem>()) return;
  engine.addSystem(std::make_unique<InputSystem>(engine));
}

}  // namespace engine
