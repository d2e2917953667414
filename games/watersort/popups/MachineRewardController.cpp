/*
 * Moves a needle over a strip of segments and reports, on every frame, the multiplier under it.
 * StartMachine sets the progress and sweep time and starts Sweep, which has MachineRules::Step
 * advance the progress, places the needle and calls Report. Report looks the segment up by the
 * needle's world position, moves the highlight and raises OnUpdateUI. StopMachine ends the routine
 * and reports once more with the stopped flag set.
 */
#include "games/watersort/popups/MachineRewardController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/time/Time.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "games/watersort/rules/GameLog.h"

namespace CoreKavo {

REGISTER_CLASS(MachineRewardController);

void MachineSegment::Describe(Fields& f) {
    f.Optional("multiplier", multiplier);
    f.Optional("locationStart", locationStart);
    f.Optional("locationEnd", locationEnd);
    f.Optional("txtLocation", txtLocation);
    f.Optional("fxHighlight", fxHighlight);
    f.Optional("objHighlight", objHighlight);
}

// A missing marker counts as world x 0, here and in XEnd.
float MachineSegment::XStart() const {
    return locationStart ? locationStart->Position().x : 0;
}

float MachineSegment::XEnd() const {
    return locationEnd ? locationEnd->Position().x : 0;
}

bool MachineSegment::Contains(float worldX) const {
    // The markers may stand in either order: 8 and 3 span the same 3 to 8 as 3 and 8.
    return std::min(XStart(), XEnd()) <= worldX && worldX <= std::max(XStart(), XEnd());
}

void MachineSegment::SetHighlight(bool active) const {
    if (fxHighlight) {
        fxHighlight->GetNode().SetActive(active);
        fxHighlight->Play();
    }
    if (objHighlight) objHighlight->SetActive(active);
}

void MachineSegment::SetText(const std::string& text) const {
    if (txtLocation) txtLocation->SetText(text);
}

namespace MachineRules {

int SegmentAt(float x, const std::vector<std::pair<float, float>>& spans) {
    for (size_t i = 0; i < spans.size(); ++i) {
        const auto [a, b] = spans[i];
        if (std::min(a, b) <= x && x <= std::max(a, b)) return static_cast<int>(i);
    }
    return -1;
}

// With a sweep of 1 s, progress 0.9 moving right and a 0.2 s frame give 1.1, clamped to 1, and 1
// is returned. Bouncing then turns the direction, so the same frame again gives 0.8; wrapping sets
// the progress to 0 and keeps the direction, so it gives 0.2.
float Step(float& currentTime, bool& movingRight, float delta, float duration, bool bounceAtEdge) {
    // A duration of zero or less crosses the whole strip in one frame.
    const float share = duration > 0 ? delta / duration : 1;
    currentTime = std::clamp(currentTime + (movingRight ? share : -share), 0.0f, 1.0f);
    const float drawn = currentTime;
    if (currentTime >= 1) {
        if (bounceAtEdge) {
            movingRight = false;
        } else {
            currentTime = 0;
        }
    } else if (currentTime <= 0) {
        if (bounceAtEdge) {
            movingRight = true;
        } else {
            currentTime = 1;
        }
    }
    return drawn;
}

} // namespace MachineRules

void MachineRewardController::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("moveArea", moveArea);
    f.Optional("hit", hit);
    f.Optional("segments", segments);
    f.Optional("moveSpeed", moveSpeed);
    f.Optional("moveCurve", moveCurve);
    f.Optional("bounceAtEdge", bounceAtEdge);
}

void MachineRewardController::StartMachine() {
    if (isRunning) return;
    if (!moveArea || !hit) {
        Log::Warning("[MachineRewardController] moveArea hoặc hit chưa gán!");
        return;
    }
    // The direction outlives a stop, so a new run starts at the end the needle will move away
    // from.
    currentTime = movingRight ? 0 : 1;
    // The speed is in width units per second: a strip 600 wide at 300 takes 2 s.
    duration = moveSpeed > 0 ? moveArea->Size().x / moveSpeed : 1;
    routine.Stop();
    routine = StartRoutine(this, Sweep());
    isRunning = true;
}

Routine MachineRewardController::Sweep() {
    const float width = moveArea->Size().x;
    while (true) {
        const float reached = MachineRules::Step(currentTime, movingRight, Time::Delta(), duration, bounceAtEdge);
        // The curve bends only the drawn position; the progress itself stays linear, so the turns
        // at the ends keep their timing.
        const float along = moveCurve.IsEmpty() ? reached : moveCurve.Evaluate(reached);
        hit->SetAnchoredPosition({along * width, hit->AnchoredPosition().y});
        Report(false);
        co_await NextFrame();
    }
}

int MachineRewardController::CalculateReward(float& hitWorldX, const MachineSegment*& segment) const {
    hitWorldX = hit ? hit->Position().x : 0;
    std::vector<std::pair<float, float>> spans;
    for (const MachineSegment& s : segments) spans.emplace_back(s.XStart(), s.XEnd());
    const int found = MachineRules::SegmentAt(hitWorldX, spans);
    // Points into `segments`, as `currentHighlighted` does, so the list must not change while
    // either is in use. Outside all spans the segment is null and the multiplier 1.
    segment = found >= 0 ? &segments[found] : nullptr;
    return segment ? segment->multiplier : 1;
}

void MachineRewardController::HighlightSegment(const MachineSegment* segment) {
    // Report comes here each frame; without this return the sparkle would start over every frame.
    if (segment == currentHighlighted) return;
    currentHighlighted = segment;
    for (const MachineSegment& s : segments) s.SetHighlight(&s == segment);
}

void MachineRewardController::Report(bool stopped) {
    float x = 0;
    const MachineSegment* segment = nullptr;
    const int multiplier = CalculateReward(x, segment);
    HighlightSegment(segment);
    const std::string text = fmt::format("x{}", multiplier);
    if (stopped) GameLog::Info(fmt::format("[MachineReward] Stopped at worldX={:.2f} → {}", x, text));
    OnUpdateUI(multiplier, text, stopped);
}

void MachineRewardController::StopMachine() {
    if (!isRunning) return;
    routine.Stop();
    // Cleared before the last report, so a listener that asks IsRunning, or starts the machine
    // again, finds it stopped.
    isRunning = false;
    Report(true);
}

void MachineRewardController::UpdateText() {
    for (const MachineSegment& s : segments) s.SetText(fmt::format("x{}", s.multiplier));
}

// Two segments give Seg0 and Seg1, then Seg1 and Seg2: the number rises only after an end marker,
// so the next start repeats it.
void MachineRewardController::AutoNameSegments() {
    int n = 0;
    for (const MachineSegment& s : segments) {
        if (s.locationStart) s.locationStart->SetName(fmt::format("Seg{}", n));
        if (s.locationEnd) s.locationEnd->SetName(fmt::format("Seg{}", ++n));
    }
}

} // namespace CoreKavo
