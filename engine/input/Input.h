// Keyboard, mouse, touch and controller input, turned into named axes, buttons, keys, actions and
// pointers once per frame. The Input service (engine.service<Input>()) is what game code reads.
//
// Feeding: the window's event pump calls the feeding functions (keyDown, mouseMove, touchDown...)
// whenever events arrive; scripts and tests call the very same functions. Events are queued and
// become visible together at the start of the next frame (the input system's frameBegin, before
// anything else runs), so it does not matter whether the pump runs before or inside a frame.
// A key pressed and released between two frames still reads as down and up in that frame.
//
// Axes (getAxis / getAxisRaw):
//   "Horizontal", "Vertical"  A/D, Left/Right and W/S, Up/Down, plus the controller's left stick.
//                             getAxisRaw: keys give -1, 0 or 1; the stick its value after a 0.19
//                             dead zone; the larger magnitude wins. getAxis: the key part moves
//                             toward its target at 3 units per second of real time and snaps to 0
//                             when the direction reverses; the stick part is unsmoothed.
//   "Mouse X", "Mouse Y"      movement of the primary pointer this frame, in pixels x 0.1
//                             (x right, y UP: moving the pointer up gives a positive "Mouse Y").
//                             The mouse counts whenever it moves; a touch while it is held.
//   "Mouse ScrollWheel"       wheel steps this frame x 0.1 (positive away from the user).
//   Both getters return the same value for the Mouse axes. An unknown axis name reads 0 and is
//   logged once.
// Buttons: "Fire1" (left mouse button, Left Ctrl, controller South), "Fire2" (right mouse
//   button, Left Alt, controller East). A touch never presses Fire1: it is a pointer, not a click.
// Actions (getAction / getActionDown / getActionUp): named bindings of keys and controller
//   buttons that press the HUD's buttons on a desktop: "use" E, "hide" H or C, "door" F,
//   "sprint" Left Shift, "pause" P, "back" Escape (and the phone's back key later); also
//   "Jump" Space, "Submit" Return, "Cancel" Escape. Controller buttons: use West, hide North,
//   sprint Left Shoulder, pause Start, back Back. bindAction adds more. Buttons and actions are
//   one table: getButton("use") works, and so does getAction("Fire1").
//   An unknown button or action name reads false and is logged once.
//
// Pointers: the mouse (left button) and every touch are pointers with ids (mouse: -1, touches:
//   their own ids >= 0). The primary pointer is the mouse when no touch is down; otherwise the
//   oldest held touch whose press did not start over the UI, or else the oldest held touch. So a
//   finger on the on-screen joystick does not stop another finger from looking around.
//   Positions are window pixels, origin top-left, y down.
//   Over UI: the UI module sets a hit test (setUiHitTest). A pointer whose press started on a UI
//   element counts as over UI until it is released, wherever it moves: a drag that starts on a
//   button is never a look drag nor a tap on the 3D view.
//
// Focus: onFocusLost / onFocusGained are raised in frameBegin of the frame after the change;
//   losing focus releases every held key and button (their releases would never arrive).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Math.h"

namespace engine {

class Engine;
class Log;

enum class Key : std::uint8_t {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Up, Down, Left, Right,
  Escape,  // also the phone's back key
  Space, Return, Backspace, Tab, LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};
// "a".."z", "0".."9", "up", "escape" (also "back"), "space", "return", "leftshift", "f1"...;
// Key::None for an unknown name.
Key keyFromName(std::string_view name);
const char* keyName(Key key);

enum class MouseButton : std::uint8_t { Left, Right, Middle };

enum class ControllerAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };
enum class ControllerButton : std::uint8_t {
  South, East, West, North, Back, Start, LeftShoulder, RightShoulder,
  DPadUp, DPadDown, DPadLeft, DPadRight, Count
};

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;       // pixels, top-left origin
  Vec2 deltaPosition;  // pixels moved this frame
  bool overUi = false; // its press started on a UI element
};

// One pointer as seen this frame (the mouse or a touch).
struct PointerState {
  int id = -1;             // -1 the mouse, else the touch id
  Vec2 position;
  Vec2 delta;              // pixels moved this frame
  bool held = false;
  bool pressed = false;    // went down this frame
  bool released = false;   // went up this frame
  bool overUi = false;     // pressed on UI (while held), or hovering UI (while up)
};

class Input {
 public:
  explicit Input(Log* log = nullptr);  // the log names unknown axis and button names, once
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // ---- Feeding: the event pump, scripts and tests (one path) -----------------------------
  void keyDown(Key key);
  void keyUp(Key key);
  void textInput(std::string_view utf8);          // characters typed (a text-input event)
  void mouseMove(Vec2 pixels);                    // absolute position in the window
  void mouseButton(MouseButton button, bool down);
  void mouseWheel(float steps);                   // positive away from the user
  // Touches in window pixels. The pump drops the mouse events the OS synthesises from touches
  // (SDL: event.which == SDL_TOUCH_MOUSEID), so a touch is never also a click.
  void touchDown(int id, Vec2 pixels);
  void touchMove(int id, Vec2 pixels);
  void touchUp(int id, Vec2 pixels);
  void controllerAxis(ControllerAxis axis, float value);  // sticks -1..1 (y down), triggers 0..1
  void controllerButton(ControllerButton button, bool down);
  void focusChanged(bool focused);
  // Convenience for scripts and tests: a key down now and up after the next frame has seen it.
  void tapKey(Key key);

  // ---- Frame ------------------------------------------------------------------------------
  // Applies the queued events; `realSeconds` drives axis smoothing. The input system calls it.
  void beginFrame(float realSeconds);

  // ---- Axes, buttons, keys, actions -------------------------------------------------------
  float getAxis(std::string_view name) const;
  float getAxisRaw(std::string_view name) const;
  bool getButton(std::string_view name) const;
  bool getButtonDown(std::string_view name) const;
  bool getButtonUp(std::string_view name) const;
  bool getKey(Key key) const;
  bool getKeyDown(Key key) const;
  bool getKeyUp(Key key) const;
  bool getMouseButton(MouseButton b) const;
  bool getMouseButtonDown(MouseButton b) const;
  bool getMouseButtonUp(MouseButton b) const;
  // The characters typed this frame, UTF-8.
  const std::string& inputString() const;
  bool backPressed() const { return getKeyDown(Key::Escape); }

  bool getAction(std::string_view action) const;
  bool getActionDown(std::string_view action) const;
  bool getActionUp(std::string_view action) const;
  void bindAction(std::string_view action, Key key);
  void bindAction(std::string_view action, ControllerButton button);
  // The action names known (for scripts: "key use").
  bool hasAction(std::string_view action) const;

  // ---- Pointers ---------------------------------------------------------------------------
  const PointerState& pointer() const;            // the primary pointer
  bool pointerDown() const { return pointer().pressed; }
  bool pointerUp() const { return pointer().released; }
  bool pointerHeld() const { return pointer().held; }
  Vec2 pointerPosition() const { return pointer().position; }
  Vec2 pointerDelta() const { return pointer().delta; }
  bool isPointerOverUi() const { return pointer().overUi; }
  // Every pointer this frame: the mouse first, then touches in the order they went down
  // (touches that ended this frame included, with released set).
  const std::vector<PointerState>& pointers() const;
  const std::vector<Touch>& touches() const;      // touches this frame (ended ones included)
  int touchCount() const { return static_cast<int>(touches().size()); }
  bool mousePresent() const;                      // the mouse has moved or clicked
  float wheelSteps() const;                       // wheel steps this frame, positive away from the user

  // The UI module's question "is there a UI element that takes pointers at this pixel?".
  void setUiHitTest(std::function<bool(Vec2)> hitTest);

  // ---- Focus ------------------------------------------------------------------------------
  bool hasFocus() const;
  Event onFocusLost;
  Event onFocusGained;

 private:
  struct State;
  std::unique_ptr<State> s_;
};

// Adds the input system (beginFrame in frameBegin) and sets the Input service.
void installInput(Engine& engine);

}  // namespace engine
