/*
 * Translates SDL events into calls on the Input module. One switch picks the event type, and small
 * lookup functions turn SDL's key, button and axis codes into the engine's own; codes without a
 * counterpart are dropped. Nothing is kept between calls. Controller events are passed on without
 * saying which device sent them, so all opened controllers act as one.
 */
#include "engine/render/SdlInput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

namespace {

// The three ranges work by offset, so Key has to list its letters, digits 1 to 9 and F1 to F12 in
// the same unbroken order as SDL. SDL_SCANCODE_C is A + 2 and so becomes Key::A + 2.
Key keyOf(SDL_Scancode s) {
  // Scancodes name positions on the keyboard, so WASD stays WASD on any layout.
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return static_cast<Key>(static_cast<int>(Key::A) + (s - SDL_SCANCODE_A));
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return static_cast<Key>(static_cast<int>(Key::Digit1) + (s - SDL_SCANCODE_1));
  if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (s - SDL_SCANCODE_F1));
  switch (s) {
    // SDL places 0 after 9, outside the range handled above.
    case SDL_SCANCODE_0: return Key::Digit0;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_AC_BACK: return Key::Escape;  // the phone's back key
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN: return Key::Return;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
    case SDL_SCANCODE_RCTRL: return Key::RightCtrl;
    case SDL_SCANCODE_LALT: return Key::LeftAlt;
    case SDL_SCANCODE_RALT: return Key::RightAlt;
    default: return Key::None;
  }
}

// Returns false for other buttons, such as the side ones, and leaves `out` unset; callers must not
// read it then.
bool buttonOf(Uint8 b, MouseButton& out) {
  switch (b) {
    case SDL_BUTTON_LEFT: out = MouseButton::Left; return true;
    case SDL_BUTTON_RIGHT: out = MouseButton::Right; return true;
    case SDL_BUTTON_MIDDLE: out = MouseButton::Middle; return true;
    default: return false;
  }
}

// Face buttons are named by position: SDL's A is the bottom one, South.
bool controllerButtonOf(Uint8 b, ControllerButton& out) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: out = ControllerButton::South; return true;
    case SDL_CONTROLLER_BUTTON_B: out = ControllerButton::East; return true;
    case SDL_CONTROLLER_BUTTON_X: out = ControllerButton::West; return true;
    case SDL_CONTROLLER_BUTTON_Y: out = ControllerButton::North; return true;
    case SDL_CONTROLLER_BUTTON_BACK: out = ControllerButton::Back; return true;
    case SDL_CONTROLLER_BUTTON_START: out = ControllerButton::Start; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: out = ControllerButton::LeftShoulder; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: out = ControllerButton::RightShoulder; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: out = ControllerButton::DPadUp; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = ControllerButton::DPadDown; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = ControllerButton::DPadLeft; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = ControllerButton::DPadRight; return true;
    default: return false;
  }
}

bool controllerAxisOf(Uint8 a, ControllerAxis& out) {
  switch (a) {
    case SDL_CONTROLLER_AXIS_LEFTX: out = ControllerAxis::LeftX; return true;
    case SDL_CONTROLLER_AXIS_LEFTY: out = ControllerAxis::LeftY; return true;
    case SDL_CONTROLLER_AXIS_RIGHTX: out = ControllerAxis::RightX; return true;
    case SDL_CONTROLLER_AXIS_RIGHTY: out = ControllerAxis::RightY; return true;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: out = ControllerAxis::TriggerLeft; return true;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: out = ControllerAxis::TriggerRight; return true;
    default: return false;
  }
}

// SDL's finger ids are 64-bit; the input module's are ints that only need to stay distinct.
int touchId(SDL_FingerID id) { return static_cast<int>(static_cast<std::uint64_t>(id) & 0x7fffffff); }

}  // namespace

// The window size must be in the units of SDL's mouse events, so that touches and mouse share one
// coordinate space.
void feedInput(const SDL_Event& e, Input& input, int windowWidth, int windowHeight) {
  // SDL gives finger positions as fractions of the window: x = 0.25 in a window 1280 wide becomes
  // 320.
  auto fingerPixels = [&](float x, float y) {
    return Vec2{x * static_cast<float>(windowWidth), y * static_cast<float>(windowHeight)};
  };
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // The system repeats key-down while a key is held; Input hears of the first press alone.
      if (e.key.repeat) break;
      Key k = keyOf(e.key.keysym.scancode);
      if (k == Key::None) break;
      if (e.type == SDL_KEYDOWN) input.keyDown(k);
      else input.keyUp(k);
      break;
    }
    case SDL_TEXTINPUT:
      input.textInput(e.text.text);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        input.mouseMove({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      MouseButton b;
      // The device test comes first, and `b` is read below only after buttonOf has filled it in.
      if (e.button.which == SDL_TOUCH_MOUSEID || !buttonOf(e.button.button, b)) break;
      // The position goes in before the button, so the click lands where it happened even if no
      // motion event came first.
      input.mouseMove({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      input.mouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
      break;
    }
    // A flipped wheel reports the opposite sign, so it is turned back: a flipped -1 arrives as 1.
    case SDL_MOUSEWHEEL:
      if (e.wheel.which != SDL_TOUCH_MOUSEID)
        input.mouseWheel(static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
      break;
    case SDL_FINGERDOWN:
      // The same id and scaling are used for down, move and up, which lets Input follow one finger
      // through all three.
      input.touchDown(touchId(e.tfinger.fingerId), fingerPixels(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      input.touchMove(touchId(e.tfinger.fingerId), fingerPixels(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      input.touchUp(touchId(e.tfinger.fingerId), fingerPixels(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // For this event `which` is a device index, the number the open call expects, and not the
      // instance id that later controller events carry. SDL reports buttons and axes for opened
      // controllers.
      SDL_GameControllerOpen(e.cdevice.which);  // closed by SDL when the subsystem shuts down
      break;
    case SDL_CONTROLLERAXISMOTION: {
      ControllerAxis a;
      // SDL's axis values run from -32768 to 32767. Dividing by 32767 makes the top exactly 1,
      // while the bottom comes out just below -1 and is clamped.
      if (controllerAxisOf(e.caxis.axis, a)) input.controllerAxis(a, std::max(-1.0f, static_cast<float>(e.caxis.value) / 32767.0f));
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      ControllerButton b;
      if (controllerButtonOf(e.cbutton.button, b)) input.controllerButton(b, e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    }
    case SDL_WINDOWEVENT:
      // RenderSystem's own handler notes the same focus events and lets them through, so both
      // sides hear of a change.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.focusChanged(true);
      else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.focusChanged(false);
      break;
    default:
      break;
  }
}

}  // namespace engine
