/*
 * Covers the screen while a level is built: it shows a random booster's hint, runs the caller's
 * onShow once the cover is fully up, fills a bar over loadingTime, and calls onComplete when
 * hidden. The flags shown and hiding keep the timed path in Fill and the shortcut in SkipWait from
 * running onShow or Hide twice.
 */
#include "games/watersort/popups/LoadingPopup.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/shell/items/Booster.h"
#include "engine/core/Random.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/progress/ProgressBar.h"
#include "games/watersort/ads/AdsNative.h"
#include "games/watersort/sound/WaterSortSound.h"

namespace CoreKavo {

REGISTER_CLASS(LoadingPopup);

Ref<LoadingPopup> LoadingPopup::Show(Callback<> onShow, Callback<> onComplete, float loadingTime) {
    // A request made while a cover stands gets that cover, and its own callbacks and time are
    // dropped.
    if (instance) return instance;
    const Ref<LoadingPopup> popup = BasePopup::Show<LoadingPopup>(Name, zelto::PopupShowMethod::NO_QUEUE);
    popup->onShow = std::move(onShow);
    popup->onComplete = std::move(onComplete);
    popup->loadingTime = Duration(loadingTime);
    popup->UpdateUI();
    instance = popup;
    return popup;
}

void LoadingPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("progressBar", progressBar);
    f.Optional("percentText", percentText);
    f.Optional("imgIcon", imgIcon);
    f.Optional("txtHint", txtHint);
    f.Optional("nativeAds", nativeAds);
}

int LoadingPopup::PickHint(int boosterCount, RandomStream& random) {
    // The result indexes the booster list, so it must stay below boosterCount; -1 means there is
    // nothing to show, and UpdateUI then hides the icon and clears the hint.
    return boosterCount > 0 ? random.Range(0, boosterCount) : -1;
}

void LoadingPopup::UpdateUI() {
    const auto& boosters = BoosterDetail::FindAll();
    const int pick = PickHint(static_cast<int>(boosters.size()), Random::Effects());
    if (imgIcon) {
        imgIcon->GetNode().SetActive(pick >= 0);
        if (pick >= 0) imgIcon->SetSprite(boosters[pick].PopupIcon());
    }
    if (txtHint) txtHint->SetText(pick >= 0 ? boosters[pick].Hint() : "");
}

void LoadingPopup::OnShow() {
    BasePopup::OnShow();
    // The cover silences what the screens before it still play, and sounds its own.
    WaterSortSound::StopAllPoolClips();
    WaterSortSound::PlaySfx(SfxKey::loading_sfx);
}

void LoadingPopup::OnShowDone() {
    BasePopup::OnShowDone();
    if (nativeAds) nativeAds->Show();
    // Runs before the bar starts, so the work in onShow is hidden by the finished cover.
    RunOnShow();
    StartRoutine(this, Fill());
}

void LoadingPopup::RunOnShow() {
    // Both OnShowDone and SkipWait come through here, and the first to arrive runs the callback.
    if (std::exchange(shown, true)) return;
    Callback<> call = std::move(onShow);
    call();
}

Routine LoadingPopup::Fill() {
    float elapsed = 0;
    // A time of zero or less skips the loop, and with it the division. At 0.5 of 2 seconds the
    // text reads 25%; fractions are cut.
    while (elapsed < loadingTime) {
        const float value = std::clamp(elapsed / loadingTime, 0.0f, 1.0f);
        if (progressBar) progressBar->SetValueAtOnce(value);
        if (percentText) percentText->SetText(fmt::format("{}%", static_cast<int>(value * 100)));
        co_await NextFrame();
        // Unscaled time keeps the bar moving even when game time is paused.
        elapsed += Time::UnscaledDelta();
    }
    if (progressBar) progressBar->SetValueAtOnce(1);
    if (percentText) percentText->SetText("100%");
    if (!std::exchange(hiding, true)) Hide();
}

void LoadingPopup::OnUpdate() {
    // Z skips what is left of the wait, and the level is still built first.
    if (Input::GetKeyDown(Key::Z)) SkipWait();
}

void LoadingPopup::SkipWait() {
    RunOnShow();
    if (!std::exchange(hiding, true)) Hide();
}

void LoadingPopup::OnWillHide() {
    BasePopup::OnWillHide();
    if (nativeAds) nativeAds->Hide();
}

void LoadingPopup::OnHide() {
    if (instance.Get() == this) instance = nullptr;
    BasePopup::OnHide();
    // Called last, with instance already cleared, so the callback can open a new loading popup.
    Callback<> call = std::move(onComplete);
    call();
}

void LoadingPopup::OnDestroy() {
    // Covers a popup destroyed without OnHide; onComplete is not called here.
    if (instance.Get() == this) instance = nullptr;
}

} // namespace CoreKavo
