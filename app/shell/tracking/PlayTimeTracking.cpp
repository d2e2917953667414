#include "app/shell/tracking/PlayTimeTracking.h"

#include "engine/content/Fields.h"
#include "engine/core/time/Time.h"
#include "engine/views/Popups.h"

namespace Ziriz2 {

REGISTER_CLASS(PlayTimeTracking);

void PlayTimeTracking::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("playTime", playTime);
}

void PlayTimeTracking::StartCount() {
    playTime = 0;
    ContinueCount();
}

void PlayTimeTracking::ContinueCount() {
    isCounting = true;
    SetEnabled(true);
}

void PlayTimeTracking::EndCount() {
    isCounting = false;
    SetEnabled(false);
}

void PlayTimeTracking::OnStart() {
    // Only a start or a continue sets it going; one that came before this keeps it on.
    if (!isCounting) SetEnabled(false);
}

void PlayTimeTracking::OnUpdate() {
    if (isCounting && !IsPaused()) playTime += Time::UnscaledDelta();
}

bool PlayTimeTracking::IsPaused() const {
    return Time::Scale() == 0 || appPausing || Popups::AnyVisible();
}

} // namespace Ziriz2
