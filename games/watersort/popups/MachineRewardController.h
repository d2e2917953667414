// The multiplier needle of the level-complete popup: it sweeps over a strip of segments, each worth a multiplier, and
// the one under it when it stops is paid for an ad.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/motion/Curve.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Label;
class Particles;
} // namespace engine

namespace CoreKavo {

struct MachineSegment {
    void Describe(Fields& f);
    float XStart() const;
    float XEnd() const;
    // Both ends belong to it.
    bool Contains(float worldX) const;
    void SetHighlight(bool active) const;
    void SetText(const std::string& text) const;

    int multiplier = 1;
    Ref<Node> locationStart;
    Ref<Node> locationEnd;
    Ref<Label> txtLocation;
    // Both on while the needle is over the segment; the sparkle plays as it comes on.
    Ref<Particles> fxHighlight;
    Ref<Node> objHighlight;
};

namespace MachineRules {

// The first segment, in list order, whose span holds x: on a shared boundary the earlier one. -1 when none.
int SegmentAt(float x, const std::vector<std::pair<float, float>>& spans);
// One frame of the sweep: the progress moved by the frame's share of a sweep, reversed or wrapped at the ends. Gives
// where the needle stands this frame: at the end it reached, since a wrap shows at the other end only on the next.
float Step(float& currentTime, bool& movingRight, float delta, float duration, bool bounceAtEdge);

} // namespace MachineRules

class MachineRewardController : public Component {
public:
    void Describe(Fields& f) override;

    void StartMachine();
    void StopMachine();
    int CalculateReward(float& hitWorldX, const MachineSegment*& segment) const;
    void HighlightSegment(const MachineSegment* segment);
    bool IsRunning() const { return isRunning; }
    // Layout tools: each label reads "xN"; the markers are named "SegN", neighbours sharing their boundary's number.
    void UpdateText();
    void AutoNameSegments();
    const std::vector<MachineSegment>& Segments() const { return segments; }

    // The multiplier, its "xN" text, and whether the needle has stopped.
    Event<int, std::string, bool> OnUpdateUI;

private:
    Routine Sweep();
    void Report(bool stopped);

    Ref<Node> moveArea;
    Ref<Node> hit;
    std::vector<MachineSegment> segments;
    float moveSpeed = 300;
    Curve moveCurve;
    bool bounceAtEdge = true;
    float currentTime = 0;
    float duration = 1;
    bool movingRight = true;
    bool isRunning = false;
    RoutineHandle routine;
    const MachineSegment* currentHighlighted = nullptr;
};

} // namespace CoreKavo
