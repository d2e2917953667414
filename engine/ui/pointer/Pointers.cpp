#include "engine/ui/pointer/Pointers.h"

#include <algorithm>
#include <map>

#include "engine/input/Input.h"
#include "engine/ui/pointer/Pointer.h"

inline namespace engine {
namespace {

std::map<int, Pointer> pointers{{0, Pointer()}};

}

void Pointers::Dispatch() {
    const std::span<const Touch> touches = Input::Touches();
    for (auto& [finger, pointer] : pointers) {
        if (std::ranges::find(touches, finger, &Touch::fingerId) != touches.end()) continue;
        if (finger == 0 && Input::PointerHovers()) {
            pointer.Hover(Input::PointerPosition());
        } else {
            pointer.Leave();
        }
    }
    for (const Touch& touch : touches) pointers[touch.fingerId].Follow(touch);
    if (Input::Wheel() != Vec2(0)) pointers[0].TurnWheel(Input::PointerPosition(), Input::Wheel());
}

bool Pointers::IsOverUi(int finger) {
    const auto found = pointers.find(finger);
    return found != pointers.end() && found->second.IsOverUi();
}

} // namespace engine
