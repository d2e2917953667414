// The pair level's segment bar: a node per segment along it, each ticked once its segment is reached, and a fill that
// grows with the pairs of the running segment; a segment's node pulses as its last pair lands.
#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace Ziriz2 {

class UIIngameSegment : public Component {
public:
    void Describe(Fields& f) override;

    // `segmentAmount` nodes at even steps along the bar, none reached, and an empty fill.
    void InitSegmentData(int segmentAmount);
    // The nodes before `currentSegmentIndex` show as reached.
    void UpdateCurrentSegment(int currentSegmentIndex);
    // The fill goes to the running segment's share plus `progressPercent` of one segment.
    void UpdateSegmentProgress(float progressPercent);
    // The whole bar full, as a level is won.
    void Fill();
    // The running segment's node; the bar itself once the index is past the nodes.
    Ref<Node> CurrentNode() const;
    const std::vector<Ref<Node>>& ReachNodes();
    float FillAmount() const;

    Ref<Node> progressFrame;
    Ref<Node> progressImage;
    Ref<Node> nodePrefab;
    Ref<Node> nodeContainer;
    int currentSegmentIndex = 0;
    int totalSegmentCount = 0;

private:
    void InitSegment(int count);
    void FillTo(float fill, float seconds, std::function<void()> done = {});
    static void SetReached(const Ref<Node>& node, bool reached);

    std::vector<Ref<Node>> reachNodes;
    bool found = false;
    Tween fillTween;
};

} // namespace Ziriz2
