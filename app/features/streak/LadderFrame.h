// The ladder popup's panel fitted to the rows it holds. The panel is drawn for the longest ladder it should show
// unscaled; a shorter one brings its top down to the highest row, keeping its bottom (and the buttons under it) where
// they are, or shrinks about its middle, and a longer one is scaled down into the drawn room. What stands above the
// panel's title (the money reached, a mode's boosters) comes down with its top, never higher than drawn, where the
// mode's own bar begins.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Node.h"

namespace Feature::Streak {

class LadderFrame {
public:
    // From the panel's top edge to the middle of what stands above it: the title plate's overhang, half a pill and a
    // gap.
    static constexpr float RideAboveFrame = 130;

    // `frame` and the riders share a parent; `ladder` is the rows' column inside the frame. The first call takes the
    // places as drawn, which every later one starts from. The height is the rows' own, unscaled.
    void Fit(Node& frame, Node& ladder, float rowsHeight, std::span<const Ref<Node>> riders = {});
    // As above, the panel keeping its middle where it is drawn; what stands above and below it is the popup's to place.
    void FitAboutMiddle(Node& frame, Node& ladder, float rowsHeight);

private:
    struct Drawn {
        float frameHeight = 0;
        float frameY = 0;
        float ladderHeight = 0;
        std::vector<float> riderY;
    };
    // The ladder fitted to its room, and how much of the drawn panel's height that leaves out.
    float FitLadder(Node& frame, Node& ladder, float rowsHeight, std::span<const Ref<Node>> riders);

    std::optional<Drawn> drawn;
};

} // namespace Feature::Streak
