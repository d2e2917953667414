// What the in-layout ad library needs to judge whether an ad was seen. The stand-in only keeps it.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/render/Camera.h"

namespace platform {

struct Viewability {
    // The node may cover an ad without the ad counting as hidden.
    static void AddFriendlyObstruction(const Ref<Node>& node) {
        std::erase_if(friendlyObstructions, [&](const Ref<Node>& known) { return !known || known == node; });
        friendlyObstructions.push_back(node);
    }
    // From then on it counts as hiding an ad again. Nothing happens for a node that was never added.
    static void RemoveFriendlyObstruction(const Ref<Node>& node) {
        std::erase_if(friendlyObstructions, [&](const Ref<Node>& known) { return !known || known == node; });
    }

    static inline std::vector<Ref<Node>> friendlyObstructions;
    static inline Ref<Camera> activeCamera;
};

} // namespace platform
