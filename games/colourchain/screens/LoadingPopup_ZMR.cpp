#include "games/colourchain/screens/LoadingPopup_ZMR.h"

#include <algorithm>

#include "app/shell/widgets/UIOtherProgressBar.h"
#include "engine/core/async/Waits.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneFields.h"
#include "games/colourchain/level/SaveData.h"
#include "games/colourchain/sound/SoundManager.h"

namespace ZMR {

REGISTER_CLASS(LoadingPopup_ZMR);

Ref<LoadingPopup_ZMR> LoadingPopup_ZMR::Show(bool enterFromDeal, float duration, Callback<> callBack) {
    if (duration <= 0) {
        if (callBack) callBack();
        return {};
    }
    Ref<LoadingPopup_ZMR> popup = instance;
    const bool live = popup && popup->GetNode().IsActive();
    if (!live) popup = BasePopup::Show<LoadingPopup_ZMR>(Name, zelto::PopupShowMethod::NO_QUEUE);
    popup->EnterFromDeal = enterFromDeal;
    popup->duration = duration;
    // A second show while one is up keeps the first caller's callback too: both run when it goes.
    if (live && popup->callBack) {
        popup->callBack = {App, [first = std::move(popup->callBack), then = std::move(callBack)] {
                               if (first) first();
                               if (then) then();
                           }};
    } else {
        popup->callBack = std::move(callBack);
    }
    // The live one starts its fill again with the new time.
    if (live && popup->started) {
        StopRoutines(popup.Get());
        StartRoutine(popup.Get(), popup->Fill());
    }
    return popup;
}

void LoadingPopup_ZMR::Dismiss() {
    if (instance) instance->Hide();
}

void LoadingPopup_ZMR::Describe(Fields& f) {
    BasePopupExt::Describe(f);
    f.Required("uIProgressBar", uIProgressBar);
    f.Optional("duration", duration);
}

void LoadingPopup_ZMR::OnCreate() {
    BasePopupExt::OnCreate();
    instance = this;
}

void LoadingPopup_ZMR::OnDestroy() {
    if (instance.Get() == this) instance = {};
}

void LoadingPopup_ZMR::OnStart() {
    started = true;
    StartRoutine(this, Fill());
    // The mode's greeting, once its sounds are in; a saved run waiting leaves out the second line.
    if (EnterFromDeal) {
        const ZMR_UserSaveData* save = ZMR_UserSaveData::Ins().Get();
        SoundManager::PlayEnterMinigame(save && save->HasStreakContinueData);
    }
}

Routine LoadingPopup_ZMR::Fill() {
    float elapsed = 0;
    const float total = std::max(duration, 0.01f);
    while (elapsed < total) {
        const float progress = std::clamp(elapsed / total, 0.0f, 1.0f);
        uIProgressBar->SetPercent(progress);
        co_await NextFrame();
        elapsed += Time::UnscaledDelta();
    }
    uIProgressBar->SetPercent(1);
    Hide();
}

void LoadingPopup_ZMR::OnHide() {
    BasePopupExt::OnHide();
    // Taken first: a show from inside the callback brings a popup of its own.
    const Callback<> done = std::exchange(callBack, {});
    if (done) done();
}

} // namespace ZMR
