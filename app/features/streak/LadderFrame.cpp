/*
 * Resizes a panel to its rows, working from measurements taken on the first call so that repeated
 * fits don't add up. FitLadder sets the sizes and scale, and Fit then moves the frame and its
 * riders by the height cut.
 */
#include "app/features/streak/LadderFrame.h"

#include <algorithm>

namespace Feature::Streak {

float LadderFrame::FitLadder(Node& frame, Node& ladder, float rowsHeight, std::span<const Ref<Node>> riders) {
    if (!drawn) {
        drawn = Drawn{frame.SizeDelta().y, frame.AnchoredPosition().y, ladder.SizeDelta().y, {}};
        // A null rider still takes a slot, which keeps the indexes in step with the list.
        for (const Ref<Node>& rider : riders) drawn->riderY.push_back(rider ? rider->AnchoredPosition().y : 0);
    }
    if (rowsHeight <= 0 || drawn->ladderHeight <= 0) return -1;

    const float scale = std::min(1.0f, drawn->ladderHeight / rowsHeight);
    // For a drawn height of 800, 600 of rows stay unscaled and cut 200, while 1000 are scaled by
    // 0.8 and cut nothing.
    const float cut = drawn->ladderHeight - rowsHeight * scale;
    ladder.SetSizeDelta({ladder.SizeDelta().x, rowsHeight});
    ladder.SetLocalScale(scale);
    frame.SetSizeDelta({frame.SizeDelta().x, drawn->frameHeight - cut});
    return cut;
}

void LadderFrame::Fit(Node& frame, Node& ladder, float rowsHeight, std::span<const Ref<Node>> riders) {
    const float cut = FitLadder(frame, ladder, rowsHeight, riders);
    if (cut < 0) return;
    frame.SetAnchoredPosition({frame.AnchoredPosition().x, drawn->frameY - cut / 2});

    const float top = drawn->frameY - cut / 2 + (drawn->frameHeight - cut) / 2;
    for (size_t i = 0; i < riders.size() && i < drawn->riderY.size(); ++i) {
        if (!riders[i]) continue;
        Node& rider = *riders[i];
        rider.SetAnchoredPosition({rider.AnchoredPosition().x, std::min(drawn->riderY[i], top + RideAboveFrame)});
    }
}

void LadderFrame::FitAboutMiddle(Node& frame, Node& ladder, float rowsHeight) {
    FitLadder(frame, ladder, rowsHeight, {});
}

} // namespace Feature::Streak
