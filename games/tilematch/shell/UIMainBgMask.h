// Behind the pair home: a tap on the background that lands on a resting butterfly of the garden scares it off.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace Ziriz2 {

class UIMainBgMask : public Component, public PressHandler {
public:
    void OnPointerDown(PointerEvent& event) override;
};

} // namespace Ziriz2
