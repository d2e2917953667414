#include "games/watersort/popups/LoadingPopup.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/progress/ProgressBar.h"
#include "games/watersort/cheats/CheatManager.h"

namespace CoreKavo {

REGISTER_CLASS(LoadingPopup);

Ref<LoadingPopup> LoadingPopup::Show(Callback<> onShow, Callback<> onComplete, float loadingTime) {
    if (instance) return instance;
    const Ref<LoadingPopup> popup = BasePopup::Show<LoadingPopup>(Name, zelto::PopupShowMethod::NO_QUEUE);
    popup->onShow = std::move(onShow);
    popup->onComplete = std::move(onComplete);
    popup->loadingTime = Duration(loadingTime);
    instance = popup;
    return popup;
}

void LoadingPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("progressBar", progressBar);
    f.Optional("percentText", percentText);
}

void LoadingPopup::OnShowDone() {
    BasePopup::OnShowDone();
    RunOnShow();
    StartRoutine(this, Fill());
}

void LoadingPopup::RunOnShow() {
    if (std::exchange(shown, true)) return;
    Callback<> call = std::move(onShow);
    call();
}

Routine LoadingPopup::Fill() {
    float elapsed = 0;
    while (elapsed < loadingTime) {
        const float value = std::clamp(elapsed / loadingTime, 0.0f, 1.0f);
        if (progressBar) progressBar->SetValueAtOnce(value);
        if (percentText) percentText->SetText(fmt::format("{}%", static_cast<int>(value * 100)));
        co_await NextFrame();
        elapsed += Time::UnscaledDelta();
    }
    if (progressBar) progressBar->SetValueAtOnce(1);
    if (percentText) percentText->SetText("100%");
    if (!std::exchange(hiding, true)) Hide();
}

void LoadingPopup::OnUpdate() {
    // With the cheat switch on, Z skips what is left of the wait, and the level is still built first.
    if (Input::GetKeyDown(Key::Z) && Cheat::CheatEnabled()) SkipWait();
}

void LoadingPopup::SkipWait() {
    RunOnShow();
    if (!std::exchange(hiding, true)) Hide();
}

void LoadingPopup::OnHide() {
    if (instance.Get() == this) instance = nullptr;
    BasePopup::OnHide();
    Callback<> call = std::move(onComplete);
    call();
}

void LoadingPopup::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

} // namespace CoreKavo
