/*
 * Plays a scripted progress bar that measures no real loading. OnStart sets it to 0 and starts
 * LoadingFlow, which moves it to 60%, 95% and 100% through AnimateTo, raises the completion event
 * at 95% and hides the popup at the end. Each step goes through SetProgress, which keeps the bar,
 * the text and the value that the next leg starts from in agreement.
 */
#include "games/blockpuzzle/popups/PopupFakeLoading.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/shell/modes/GameEvents.h"
#include "engine/core/Random.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/progress/ProgressBar.h"
#include "games/blockpuzzle/board/Consts.h"
#include "games/blockpuzzle/board/SoundManager.h"
#include "games/blockpuzzle/board/WaitTimeCache.h"
#include "games/blockpuzzle/screens/MainMenu.h"

namespace tevrinquass {

REGISTER_CLASS(PopupFakeLoading);

Ref<PopupFakeLoading> PopupFakeLoading::Show() {
    // At once, over whatever stands: queued behind a popup of the hub, the mode's scene would change uncovered.
    return BasePopup::Show<PopupFakeLoading>(PopupConsts::POPUPFAKELOADING, zelto::PopupShowMethod::NO_QUEUE);
}

void PopupFakeLoading::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("slider", slider);
    f.Required("percentText", percentText);
}

void PopupFakeLoading::OnStart() {
    SetProgress(0);
    StartRoutine(this, LoadingFlow());
}

std::string PopupFakeLoading::PercentText(float value) {
    // For example 0.05 gives "05%", and 0.125 gives 12.5, which rounds to the even 12.
    const double percent = std::nearbyint(static_cast<double>(value) * 100);
    char text[16];
    std::snprintf(text, sizeof text, "%02d%%", static_cast<int>(percent));
    return text;
}

void PopupFakeLoading::SetProgress(float value) {
    shown = value;
    slider->SetValueAtOnce(value);
    percentText->SetText(PercentText(value));
}

float PopupFakeLoading::EaseOut(float t) {
    // The last frame of a leg can overshoot its duration; without the clamp the curve would turn
    // back down past 1. A t of 0.25 gives 0.15625, and 0.5 gives 0.5.
    t = std::clamp(t, 0.0f, 1.0f);
    return 3 * t * t - 2 * t * t * t;
}

Routine PopupFakeLoading::AnimateTo(float target, float duration) {
    const float start = shown;
    float elapsed = 0;
    while (elapsed < duration) {
        co_await NextFrame();
        elapsed += Time::UnscaledDelta();
        SetProgress(start + (target - start) * EaseOut(elapsed / duration));
    }
    // Lands exactly on the target, and does the whole move at once when the duration is 0.
    SetProgress(target);
}

Routine PopupFakeLoading::LoadingFlow() {
    if (const auto sound = SoundManager::Ins()) sound->PlayEnterMinigame();
    co_await WaitTimeCache::Wait1;
    co_await AnimateTo(0.6f, 1.7f);
    co_await WaitTimeCache::Wait1;
    // One draw stretches both last legs, which together take d seconds: with d at 2, 1.9 s up to
    // 95% and 0.1 s for the rest.
    const float d = Random::Effects().Range(1.0f, 2.4f);
    co_await AnimateTo(0.95f, 0.95f * d);
    // Raised before the last leg and Hide, so listeners do their work while the popup is still up.
    GameEvents::onCompleteLoading();
    co_await AnimateTo(1, 0.05f * d);
    Hide();
    if (const auto sound = SoundManager::Ins()) sound->PlayChooseGameModeToBegin();
}

} // namespace tevrinquass
