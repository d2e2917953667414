// Spreads the menu's column over a tall screen. Its parts grow first, each within the column's width and a limit,
// while the gaps between them stay easy; then the gaps grow, within limits, until the column fills most of the room,
// so that no half of the screen stands empty. A part of no height, such as a hub without games, takes no gap.
#pragma once

#include <vector>

#include "engine/core/maths/Vectors.h"
#include "engine/scene/Component.h"

inline namespace engine {
class VerticalLayout;
}

class MenuSpread : public Component {
public:
    void Describe(Fields& f) override;

private:
    struct Grown {
        Ref<Node> node;
        // The part of the column that holds it; the node itself when it is one.
        Ref<Node> part;
        Vec2 size;
        float most = 1;
    };

    void OnCreate() override;
    void OnLateUpdate() override;
    void Spread();
    // The parts' height when the grown nodes are scaled by `growth` or their own limit.
    float PartsHeight(const std::vector<Ref<Node>>& parts, float growth) const;
    float GrowthOf(const Grown& grown, float growth) const { return std::min(growth, grown.most); }

    Ref<VerticalLayout> layout;
    // Scaled alike, each about its centre.
    std::vector<Ref<Node>> growing;
    float minSpacing = 36;
    float maxSpacing = 180;
    // The gap that the parts leave between them while they grow.
    float easySpacing = 120;
    float mostGrowth = 1.6f;
    // The share of the room that the column may take.
    float fill = 0.92f;

    std::vector<Grown> grown;
    std::vector<std::pair<Ref<Node>, float>> partHeights;
    // Where the children of those parts stand, so that what grows upwards or downwards stays in the middle.
    std::vector<std::pair<Ref<Node>, Vec2>> placed;
};
