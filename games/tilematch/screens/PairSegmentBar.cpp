/*
 * Lays out segment nodes along a bar and moves a fill across them. InitSegmentData must run first,
 * since it sets the segment count and builds the node pool that the other calls index into.
 * UpdateCurrentSegment then picks the running segment, and UpdateSegmentProgress turns that
 * segment's share into a fill for the whole bar. Fill changes go through FillTo, which owns the
 * single fill tween; a completed segment is marked from that tween's completion.
 */
#include "games/tilematch/screens/PairSegmentBar.h"

#include <algorithm>

#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "games/tilematch/rules/PairViews.h"
#include "games/tilematch/widgets/ProgressNodes.h"

namespace Ziriz2 {

REGISTER_CLASS(UIIngameSegment);

// All four fields are optional, so the code below checks each before using it and a layout without
// one loses only that part.
void UIIngameSegment::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("progressFrame", progressFrame);
    f.Optional("progressImage", progressImage);
    f.Optional("nodePrefab", nodePrefab);
    f.Optional("nodeContainer", nodeContainer);
}

const std::vector<Ref<Node>>& UIIngameSegment::ReachNodes() {
    // On first use: every node already under the container, each hidden.
    if (!std::exchange(found, true) && nodeContainer) {
        for (int i = 0; i < nodeContainer->ChildCount(); ++i) {
            Node& node = nodeContainer->Child(i);
            node.SetActive(false);
            reachNodes.emplace_back(&node);
        }
    }
    return reachNodes;
}

// A null node, or one without a UIReachNode, is passed over.
void UIIngameSegment::SetReached(const Ref<Node>& node, bool reached) {
    if (const Ref<UIReachNode> mark = node ? node->Get<UIReachNode>() : Ref<UIReachNode>{}) mark->SetActive(reached);
}

// The pool only grows: a level with 5 segments followed by one with 3 keeps all 5 nodes, and
// InitSegmentData hides the last two. ReachNodes comes first so that nodes already in the layout
// are used before any are cloned.
void UIIngameSegment::InitSegment(int count) {
    totalSegmentCount = count;
    ReachNodes();
    while (static_cast<int>(reachNodes.size()) < count && nodePrefab && nodeContainer) {
        const Ref<Node> node = Clone(*nodePrefab, nodeContainer, Activation::Inactive);
        node->SetLocalScale(1);
        // Anchored to the left edge at mid height, so the x set in InitSegmentData is measured
        // from the bar's left end.
        node->SetAnchors({0, 0.5f}, {0, 0.5f});
        node->SetName("Segment" + std::to_string(reachNodes.size() + 1));
        reachNodes.push_back(node);
    }
}

void UIIngameSegment::InitSegmentData(int segmentAmount) {
    currentSegmentIndex = 0;
    InitSegment(segmentAmount);
    // Zero seconds sets the fill at once and kills a fill still moving from the previous level.
    FillTo(0, 0);
    const float width = progressFrame ? progressFrame->LocalRect().Width() : 0;
    for (size_t i = 0; i < reachNodes.size(); ++i) {
        const Ref<Node>& node = reachNodes[i];
        const bool used = static_cast<int>(i) < segmentAmount;
        node->SetActive(used);
        node->SetAnchoredPosition(used ? Vec2(SegmentNodeX(width, segmentAmount, static_cast<int>(i)), 0) : Vec2(0));
        // A node's marks show it, so only the used ones are reset.
        if (used) SetReached(node, false);
    }
}

void UIIngameSegment::UpdateCurrentSegment(int index) {
    currentSegmentIndex = index;
    for (size_t i = 0; i < reachNodes.size(); ++i) {
        // With index 2, nodes 0 and 1 are marked and the rest cleared. Hidden spare nodes are
        // skipped.
        if (reachNodes[i]->IsActiveSelf()) SetReached(reachNodes[i], static_cast<int>(i) < index);
    }
}

void UIIngameSegment::UpdateSegmentProgress(float progressPercent) {
    if (currentSegmentIndex >= static_cast<int>(reachNodes.size()) || totalSegmentCount <= 0) return;
    // Held by value for the callback: currentSegmentIndex may have moved on by the time the fill
    // arrives, and the mark belongs to the segment that was filled.
    const Ref<Node> node = reachNodes[static_cast<size_t>(currentSegmentIndex)];
    FillTo(SegmentBarFill(currentSegmentIndex, totalSegmentCount, progressPercent), 0.2f,
           [this, node, progressPercent] {
               // Only a share of 1 or more completes the segment; at 0.5 the bar moves and the
               // node stays as it is.
               if (progressPercent < 1) return;
               SetReached(node, true);
               Tween::Sequence(this).Then(Tween::Scale(node, 1.4f, 0.3f)).Then(Tween::Scale(node, 1, 0.1f));
           });
}

void UIIngameSegment::Fill() {
    FillTo(1, 0.2f);
}

// Never null: a negative index, or one past the pool, gives this component's own node, so a caller
// has a place to aim at.
Ref<Node> UIIngameSegment::CurrentNode() const {
    if (currentSegmentIndex >= 0 && currentSegmentIndex < static_cast<int>(reachNodes.size()))
        return reachNodes[static_cast<size_t>(currentSegmentIndex)];
    return Ref<Node>(&GetNode());
}

// Read back from the image's right anchor, so during a tween it gives the fill as drawn, not the
// target.
float UIIngameSegment::FillAmount() const {
    return progressImage ? progressImage->AnchorMax().x : 0;
}

// The fill is the image's right anchor, from 0 to 1, so it scales with the frame's width. Without
// an image nothing moves and `done` is not called.
void UIIngameSegment::FillTo(float fill, float seconds, std::function<void()> done) {
    fillTween.Kill();
    if (!progressImage) return;
    const Ref<Node> image = progressImage;
    const float to = std::clamp(fill, 0.0f, 1.0f);
    if (seconds <= 0) {
        image->SetAnchors({0, 0}, {to, 1});
        if (done) done();
        return;
    }
    // Starts from the anchor as it stands, so a fill that interrupts another carries on from there
    // without a jump.
    fillTween =
        Tween::Float(this, image->AnchorMax().x, to, seconds, [image](float x) { image->SetAnchors({0, 0}, {x, 1}); });
    if (done) fillTween.OnComplete(this, std::move(done));
}

} // namespace Ziriz2
