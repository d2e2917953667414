/*
 * Subtracts, on each tick, the time that the TickInterval reports, and writes the rest to a label.
 * StartWithDuration sets the count going and OnTick takes it to zero; ticks are heard only while
 * the component is enabled.
 */
#include "framework/ui/widgets/UICountDownTime.h"

#include "engine/core/maths/Numbers.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/core/texts/ClockText.h"
#include "framework/core/timing/TickInterval.h"

namespace zelto {

REGISTER_CLASS(UICountDownTime);

void UICountDownTime::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("timeText", timeText);
}

TickInterval& UICountDownTime::GetTickInterval() const {
    return *GetNode().GetOrAdd<TickInterval>();
}

void UICountDownTime::OnEnable() {
    GetTickInterval().onTick.Add(this, &UICountDownTime::OnTick);
}

void UICountDownTime::OnDisable() {
    // Get is used because GetTickInterval would add a timer just to unsubscribe from it.
    if (const Ref<TickInterval> timer = Get<TickInterval>()) timer->onTick.Remove(this, &UICountDownTime::OnTick);
}

void UICountDownTime::StartWithDuration(float duration) {
    // Such a duration is ignored whole: a running count goes on, and onEndCountdown isn't raised.
    if (duration <= 0) return;
    counting = true;
    seconds = duration;
    ShowTime();
    GetTickInterval().Restart();
}

void UICountDownTime::OnTick() {
    if (seconds > 0) {
        seconds = std::max(0.0f, seconds - GetTickInterval().TimeEslaped());
        ShowTime();
        onTimeUpdate();
    } else if (std::exchange(counting, false)) {
        // The flag is already cleared here, so the end is raised once per start, and a listener
        // may start a new count.
        ShowTime();
        onEndCountdown();
    }
}

void UICountDownTime::ShowTime() const {
    if (const Ref<Label> label = timeText ? timeText : Get<Label>()) label->SetText(ToTimeFormat(seconds));
}

std::string UICountDownTime::ToTimeFormat(float time) const {
    return ToHourFormat(RoundToInt(time));
}

} // namespace zelto
