// The parts of a node's pose that tweens and clips change, each seen as a vector.
#pragma once

#include "engine/core/maths/Vectors.h"

inline namespace engine {

class Node;

struct NodeProperty {
    Vec3 (*get)(const Node&);
    void (*set)(Node&, Vec3);

    static const NodeProperty Position, LocalPosition, AnchoredPosition, SizeDelta, Scale, Angles, LocalAngles;
};

} // namespace engine
