// Turns the touches of one finger into presses, clicks, drags and hovering.
#pragma once

#include <vector>

#include "engine/ui/pointer/PointerEvent.h"

inline namespace engine {

struct Touch;

class Pointer {
public:
    static constexpr float LongClickSeconds = 0.5f;

    void Follow(const Touch& touch);
    // The mouse, with no button down.
    void Hover(Vec2 position);
    void Leave();
    void TurnWheel(Vec2 position, Vec2 notches);

    bool IsOverUi() const { return overUi; }

private:
    void Aim(Vec2 position);
    void Press();
    void Move();
    void BeginDrag();
    void Hold();
    void Cancel();
    void Release();
    bool ReleaseIsClick() const;
    void SetHovered(Ref<Node> node);

    PointerEvent event;
    Ref<Node> pressed;
    Ref<Node> dragged;
    std::vector<Ref<Node>> hovered; // innermost first
    float heldSeconds = 0;
    bool strayed = false; // moved too far for a tap
    bool overUi = false;
};

} // namespace engine
