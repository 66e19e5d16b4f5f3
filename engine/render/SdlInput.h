// Hands the window's input events to the input module (private to engine/render).
#pragma once

union SDL_Event;

namespace engine {

class Input;

// Opens game controllers as they are plugged in and feeds keys, text, mouse, touches and
// controller events to `input`. Mouse events that the system makes up from touches are dropped
// (a touch is never also a click).
void feedInput(const SDL_Event& event, Input& input, int windowWidth, int windowHeight);

}  // namespace engine
