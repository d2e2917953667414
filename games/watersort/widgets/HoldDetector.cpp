/*
 * Follows a press with two flags: `isHolding` lasts from press to release, `isHidden` from the
 * timer's firing to the release. The timer hides the ad slot and fades the groups out; the release
 * fades them in and shows the slot once that fade has ended.
 */
#include "games/watersort/widgets/HoldDetector.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneFields.h"
#include "games/watersort/ads/AdsNative.h"
#include "games/watersort/rules/GameLog.h"

namespace CoreKavo {

REGISTER_CLASS(HoldDetector);

void HoldDetector::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("holdDuration", holdDuration);
    f.Optional("fadeOutDuration", fadeOutDuration);
    f.Optional("fadeInDuration", fadeInDuration);
    f.Optional("objHold", objHold);
    f.Optional("nativeAds", nativeAds);
}

void HoldDetector::Fade(float from, float to, float seconds, std::function<void()> done) {
    // The fade running now stops where it stands, and its completion never comes.
    for (Tween& fade : fades) fade.Kill();
    fades.clear();
    fadeDone.Kill();
    // A destroyed group is skipped.
    for (const Ref<CanvasGroup>& group : objHold) {
        if (!group) continue;
        group->SetColor(Color::White().WithAlpha(from));
        // Unscaled, so the fade keeps its pace even when game time is slowed or stopped.
        fades.push_back(Tween::Fade(group, to, seconds).Unscaled());
    }
    if (done) fadeDone = Tween::Delay(this, seconds, std::move(done));
}

void HoldDetector::OnPointerDown(PointerEvent&) {
    if (objHold.empty()) return;
    isHolding = true;
    // Without this, the timer of a short earlier press could fire during the new one, before its
    // full duration.
    holdTimer.Kill();
    holdTimer = Tween::Delay(this, holdDuration, [this] {
        // A release does not stop the timer: let go at 1.0 of 1.5 seconds, and the callback still
        // comes but returns here.
        if (!isHolding || isHidden) return;
        isHidden = true;
        if (nativeAds) nativeAds->Hide();
        GameLog::Info("Hide native ads!", LogTag::Common);
        Fade(1, 0, fadeOutDuration, nullptr);
    });
}

void HoldDetector::OnPointerUp(PointerEvent&) {
    isHolding = false;
    if (!isHidden) return;
    isHidden = false;
    Fade(0, 1, fadeInDuration, [this] {
        if (nativeAds) nativeAds->Show();
        GameLog::Info("Show native ads!", LogTag::Common);
    });
}

} // namespace CoreKavo
