// What lies under a screen point, as of the frame that the player last saw.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/maths/Vectors.h"

inline namespace engine {

class Node;

class HitTest {
public:
    // The topmost UI that takes the pointer; where there is none, the nearest box or 3D collider that a camera sees.
    static Ref<Node> At(Vec2 screenPoint);
    // All the UI that takes the pointer there, topmost first.
    static std::vector<Ref<Node>> UiAt(Vec2 screenPoint);
    static bool IsOverUi(Vec2 screenPoint);

    // The node whose press handlers a tap there reaches. Empty when there is none, or its control can't be used.
    static Ref<Node> TapTarget(Vec2 screenPoint);
};

} // namespace engine
