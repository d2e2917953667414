/*
 * Runs a routine while enabled that measures the name again on each pass and either rests it at 0
 * or slides it through the frame. Disabling stops the routine as well as the slide, then puts the
 * name back at 0.
 */
#include "app/shell/sequences/NameMover.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"

namespace {

constexpr float LayoutSeconds = 0.1f;
constexpr float RemeasureSeconds = 0.5f;

} // namespace

REGISTER_CLASS(NameMover);

void NameMover::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("nameText", nameText);
    f.Optional("parentRect", parentRect);
    f.Optional("moveDuration", moveDuration);
    f.Optional("waitAtCenter", waitAtCenter);
    f.Optional("waitBeforeLoop", waitBeforeLoop);
}

void NameMover::OnDisable() {
    StopRoutines(this);
    slide.Kill();
    if (nameText) nameText->GetNode().SetAnchoredPosition({0, 0});
}

Routine NameMover::Scroll() {
    co_await Seconds(LayoutSeconds);
    if (!nameText) Log::Warning("References not assigned!");
    while (nameText) {
        const float width = nameText->PreferredWidth();
        if (Fits(width)) {
            nameText->GetNode().SetAnchoredPosition({0, 0});
            co_await Seconds(RemeasureSeconds);
            continue;
        }
        // A name 300 wide starts at 300, slides to 0, waits, then slides on to -300; the next pass
        // jumps it back to 300.
        nameText->GetNode().SetAnchoredPosition({width, 0});
        co_await SlideTo(0);
        co_await Seconds(waitAtCenter);
        co_await SlideTo(-width);
        co_await Seconds(waitBeforeLoop);
    }
}

Tween NameMover::SlideTo(float x) {
    slide = Tween::AnchorMove(nameText, {x, 0}, moveDuration);
    return slide;
}

// The room is the narrower of the frame and the label's own parent. A room of 0 or less counts as
// fitting, so the name rests until a later measure finds a real width.
bool NameMover::Fits(float textWidth) const {
    float room = (parentRect ? *parentRect : GetNode()).Size().x;
    if (const Node* holder = nameText->GetNode().Parent()) room = std::min(room, holder->Size().x);
    return room <= 0 || textWidth <= room;
}
