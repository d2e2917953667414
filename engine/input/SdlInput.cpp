/*
 * Drains SDL's event queue and turns what the engine understands into InputEvents for Input::Post.
 * The mouse, fingers, keys and window each have a function that filters and converts, and other
 * events are dropped. The map from SDL's finger ids to small numbers is the one state kept between
 * calls. Pump has to run before Input::BeginFrame for its events to count in that frame.
 */
#include "engine/input/SdlInput.h"

#include <algorithm>
#include <map>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"

inline namespace engine {
namespace {

// Keys outside the runs of letters, digits and function keys. Several codes may share a Key, so
// the left and right Shift both arrive as Key::Shift.
constexpr std::pair<SDL_Keycode, Key> NamedKeys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_SPACE, Key::Space},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},
    {SDLK_LALT, Key::Alt},
    {SDLK_RALT, Key::Alt},
    {SDLK_MINUS, Key::Minus},
    {SDLK_EQUALS, Key::Equals},
    {SDLK_BACKQUOTE, Key::BackQuote},
};

// The system's finger ids are arbitrary; ours are the lowest free number.
std::map<SDL_FingerID, int> fingers;

// Relies on the enum listing each run without gaps and in SDL's order: SDLK_c is 2 steps from
// SDLK_a, and Key::A plus 2 is Key::C.
Key Offset(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

// The character that the layout gives comes first, and the physical place is the fallback.
// Key::None tells Post to drop the key.
Key Translate(const SDL_Keysym& symbol) {
    const SDL_Keycode code = symbol.sym;
    if (code >= SDLK_a && code <= SDLK_z) return Offset(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return Offset(Key::Digit0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return Offset(Key::F1, code - SDLK_F1);
    for (const auto& [named, key] : NamedKeys) {
        if (named == code) return key;
    }
    // Shortcuts go by the key's place on layouts without Latin letters.
    if (symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z)
        return Offset(Key::A, symbol.scancode - SDL_SCANCODE_A);
    return Key::None;
}

// SDL reports the mouse in window points, which differ from pixels on a high-density display. At 2
// pixels per point, (100, 50) is scaled to (200, 100) before the conversion to screen coordinates.
Vec2 MousePosition(int x, int y) {
    return Screen::FromWindow(Vec2(x, y) * Window::PixelsPerPoint());
}

// SDL also makes mouse events out of touches, marked SDL_TOUCH_MOUSEID. PostFinger already reports
// those touches, so letting them through would count a finger twice.
void PostMouse(Uint32 device, FingerAction action, int x, int y) {
    if (device != SDL_TOUCH_MOUSEID) Input::Post(FingerInput{action, MousePosition(x, y)});
}

void PostButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT)
        return PostMouse(event.which, down ? FingerAction::Down : FingerAction::Up, event.x, event.y);
    // PostMouse does this check for the left button; the other two need it here.
    if (event.which == SDL_TOUCH_MOUSEID) return;
    if (event.button == SDL_BUTTON_RIGHT)
        Input::Post(MouseButtonInput{MouseButton::Right, down, MousePosition(event.x, event.y)});
    else if (event.button == SDL_BUTTON_MIDDLE)
        Input::Post(MouseButtonInput{MouseButton::Middle, down, MousePosition(event.x, event.y)});
}

// Numbers are reused: with 0 and 1 held, lifting 0 makes the next finger 0 again, while the other
// stays 1.
int FreeFinger() {
    int finger = 0;
    while (std::ranges::any_of(fingers, [&](const auto& entry) { return entry.second == finger; })) ++finger;
    return finger;
}

// A finger gets its number on going down on a direct device, such as a touch screen. Those of a
// trackpad never enter the map, so their moves and lifts end at the lookup below.
void PostFinger(const SDL_TouchFingerEvent& touch, FingerAction action) {
    if (action == FingerAction::Down && SDL_GetTouchDeviceType(touch.touchId) == SDL_TOUCH_DEVICE_DIRECT)
        fingers.emplace(touch.fingerId, FreeFinger());
    const auto found = fingers.find(touch.fingerId);
    if (found == fingers.end()) return;
    // SDL gives touch positions as shares of the window from 0 to 1, hence the scaling by its
    // size.
    Input::Post(FingerInput{action, Screen::FromWindow(Vec2(touch.x, touch.y) * Screen::WindowSize()), found->second});
    // The number becomes free after the lift has been posted with it.
    if (action == FingerAction::Up) fingers.erase(found);
}

void PostWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            return Input::Post(WindowInput::Minimised);
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window can come back maximised, and that has to end the pause too.
        case SDL_WINDOWEVENT_MAXIMIZED:
            return Input::Post(WindowInput::Restored);
        case SDL_WINDOWEVENT_LEAVE:
            return Input::Post(WindowInput::PointerLeft);
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The positions of the events behind this one already refer to the new size.
            Window::Refresh();
            return Input::Post(WindowInput::Resized);
        default:
            return;
    }
}

void Post(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return PostMouse(event.motion.which, FingerAction::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return PostButton(event.button);
        case SDL_MOUSEWHEEL:
            return Input::Post(WheelInput{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN:
            return PostFinger(event.tfinger, FingerAction::Down);
        case SDL_FINGERMOTION:
            return PostFinger(event.tfinger, FingerAction::Move);
        case SDL_FINGERUP:
            return PostFinger(event.tfinger, FingerAction::Up);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL sends a repeat as a further SDL_KEYDOWN, and it is passed on as another press.
            // Typed characters come separately, as SDL_TEXTINPUT.
            if (const Key key = Translate(event.key.keysym); key != Key::None)
                Input::Post(KeyInput{key, event.key.state == SDL_PRESSED});
            return;
        case SDL_TEXTINPUT:
            return Input::Post(TextInput{event.text.text});
        case SDL_WINDOWEVENT:
            return PostWindow(event.window);
        case SDL_QUIT:
            return Input::Post(WindowInput::Closed);
        default:
            return;
    }
}

} // namespace

void SdlInput::Pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) Post(event);
}

} // namespace engine
