// What one track of a clip writes to: a part of a node's pose, its colour, or any listed field of a component.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Owner.h"
#include "engine/core/Value.h"
#include "engine/core/maths/Vectors.h"

inline namespace engine {

class Node;

struct Channel {
    // "scale", "Lid.rotation", "Case/Glow.alpha", "Face.sprite" or "Face.Image.sprite". Empty when nothing matches.
    static std::optional<Channel> Find(Node& root, std::string_view name);

    Owner owner;
    // Numbers, vectors and colours blend, as up to four floats.
    std::function<Vec4(const Value&)> read;
    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    // Anything else has this instead, and switches at each key.
    std::function<void(const Value&)> switchTo;
};

} // namespace engine
