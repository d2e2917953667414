// Small helpers of the mode: a seven-digit id, the first and last child of a node and clearing a node's children, and
// the shuffle that always moves the last item.
#pragma once

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace CoreKavo {

struct GameUtils {
    // From 1000000 up to but without 9999999.
    static int RandomId(RandomStream& random = Random::Rules());
};

struct TransformExtensions {
    // Last child first; they go at the end of the frame.
    static void DestroyChildren(Node& node);
    // The same, but they leave the node at once.
    static void DestroyChildrenImmediate(Node& node);
    // Null without children.
    static Ref<Node> GetLastChild(const Node& node);
    static Ref<Node> GetFirstChild(const Node& node);
};

// Shuffles from the front; when the last item is the one that was last, swaps in the first item that differs. A list
// of one value stays as it is.
template <class Items>
void ShuffleAlwaysDifferent(Items& items, RandomStream& random) {
    if (std::size(items) < 2) return;
    const auto last = items[std::size(items) - 1];
    random.ShuffleForward(items);
    if (!(items[std::size(items) - 1] == last)) return;
    const auto other =
        std::find_if(std::begin(items), std::end(items), [&](const auto& item) { return !(item == last); });
    if (other != std::end(items)) std::iter_swap(other, std::prev(std::end(items)));
}

} // namespace CoreKavo
