// What a player would see, and could tap, in the frame that was drawn last. Points and rects are in screen pixels.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "tools/drive/ScriptLine.h"

namespace Sight {

struct Thing {
    Ref<Node> node;
    std::string text;
    Rect rect;
    // Where a tap goes.
    Vec2 point;
    // Its place in the draw order.
    int depth = 0;
};

// Back to front.
std::vector<Thing> Texts();
std::vector<Thing> Tappables();

// Among several matches the exact text wins, then the topmost.
std::optional<Thing> Find(const Target& target);
// A control on screen that takes no tap now, as one still growing in.
struct Disabled : Failure {
    using Failure::Failure;
};

// Throws a Failure when the target is absent or covered, and Disabled when it is disabled.
Vec2 AimAt(const Target& target);

Value Dump();

} // namespace Sight
