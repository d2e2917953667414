/*
 * Keeps a value within a range and shows it on its targets, at once or eased over a duration.
 * Setting a value either shows it directly or starts a motion that OnUpdate carries on each frame.
 * Both ways end in Show, which clamps and stores the value, updates the targets and sends the
 * signal.
 */
#include "engine/ui/progress/ProgressBar.h"

#include "engine/core/maths/Numbers.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/progress/ProgressTarget.h"

inline namespace engine {

REGISTER_CLASS(ProgressBar);

void ProgressBar::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("min", min);
    f.Optional("max", max);
    f.Optional("value", value);
    f.Optional("duration", duration);
    f.Optional("ease", ease);
    f.Optional("targets", targets);
    f.Optional("onProgressChanged", onProgressChanged);
}

void ProgressBar::SetRange(float lowest, float highest) {
    min = lowest;
    max = highest;
    Show(value);
}

float ProgressBar::Progress() const {
    return InverseLerp(min, max, value);
}

void ProgressBar::SetValue(float wanted) {
    if (duration <= 0 || !IsActiveAndEnabled()) return SetValueAtOnce(wanted);
    // Starts from what is shown now, so a new value set halfway doesn't make the bar jump; the
    // full duration starts over.
    motion = Motion{value, Clamp(wanted, min, max)};
}

void ProgressBar::SetValueAtOnce(float wanted) {
    motion.reset();
    Show(wanted);
}

void ProgressBar::SetProgress(float progress) {
    SetValue(Lerp(min, max, progress));
}

void ProgressBar::SetProgressAtOnce(float progress) {
    SetValueAtOnce(Lerp(min, max, progress));
}

std::vector<Ref<ProgressTarget>> ProgressBar::Targets() const {
    if (!targets.empty()) return targets;
    std::vector<Ref<ProgressTarget>> below = GetNode().GetAllInChildren<ProgressTarget>(Search::IncludeInactive);
    std::erase_if(below, [this](const Ref<ProgressTarget>& target) {
        // Leaves out targets that belong to another bar nested below this one.
        return target->GetNode().GetInParents<ProgressBar>() != this;
    });
    return below;
}

void ProgressBar::OnEnable() {
    Show(value);
}

void ProgressBar::OnDisable() {
    // A disabled bar would stop halfway, so it goes to the end at once.
    if (motion) SetValueAtOnce(motion->to);
}

void ProgressBar::OnUpdate() {
    if (!motion) return;
    motion->elapsed += Time::UnscaledDelta();
    // Ends exactly on the wanted value. It also comes before the division, so a duration set to 0
    // during a motion is never divided by.
    if (motion->elapsed >= duration) return SetValueAtOnce(motion->to);
    // Unclamped, so an ease may overshoot: from 0 to 0.5, an eased 1.1 shows 0.55. Show still
    // keeps it within the range.
    Show(LerpUnclamped(motion->from, motion->to, Eased(ease, motion->elapsed / duration)));
}

void ProgressBar::Show(float shown) {
    // Nothing out of nothing is no progress.
    value = std::isnan(shown) ? min : Clamp(shown, min, max);
    for (const Ref<ProgressTarget>& target : Targets()) {
        // An entry in the list may be empty.
        if (target) target->UpdateTarget(*this);
    }
    onProgressChanged(Progress());
}

} // namespace engine
