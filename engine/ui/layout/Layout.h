// Measures nodes and runs the layout controllers whose nodes have changed.
#pragma once

#include "engine/ui/layout/LayoutSize.h"

inline namespace engine {

class Node;

class Layout {
public:
    // Brings every changed layout up to date. The frame does this before drawing; call it to read sizes sooner.
    static void Update();
    // Lays out everything active at and below the node at once, changed or not.
    static void RebuildNow(Node& node);

    // What the node's group, label or image asks for, overruled by its LayoutElement.
    static LayoutSize Measure(const Node& node, Axis axis);

    // How many rebuilds this run has done.
    static int RebuildCount();

private:
    enum class Reach { Groups, Everything };

    static void Rebuild(Node& root, Reach reach);
    static void Arrange(Node& node, Axis axis, Reach reach);
    static void Settle(Node& node, Reach reach);
};

} // namespace engine
