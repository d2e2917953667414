/*
 * Shows a timed loading popup and remembers one per mode, so that other code can find or dismiss
 * it. The popup's duration drives both the progress bar and the timer that hides it. Hiding first
 * clears the registration, then runs any armed update of the user data.
 */
#include "games/tilematch/shell/MatchLoadingPopup.h"

#include "app/shell/widgets/UIOtherProgressBar.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "games/tilematch/shell/UserDataUpdateHandler.h"
#include "platform/ads/immersive/Viewability.h"

namespace Match3 {
REGISTER_CLASS(LoadingPopup);
}
namespace Ziriz2 {
REGISTER_CLASS(LoadingPopup);
}

namespace tilematch::shell {

namespace {
// Returns the mode's slot by reference, because callers both read it and assign to it.
Ref<MatchLoadingPopup>& Registered(const ShellMode& mode) {
    static Ref<MatchLoadingPopup> triple, pair;
    return mode.fork == streak::Fork::Triple ? triple : pair;
}
} // namespace

Ref<MatchLoadingPopup> MatchLoadingPopup::Show(const ShellMode& mode, float duration, Callback<> callBack) {
    if (mode.fork == streak::Fork::Pair) Log::Info("Show Loading Match");
    if (duration <= 0) {
        callBack();
        // No popup means no OnHide, so the armed update is run here instead, after the callback.
        if (UserDataUpdater* updater = UpdaterOf(mode)) updater->RunArmed();
        return nullptr;
    }
    const auto popup = BasePopup::Show<MatchLoadingPopup>(mode.Popup("Loading"), zelto::PopupShowMethod::NO_QUEUE);
    // Each keeps the duration it was asked for.
    popup->duration = duration;
    popup->onHide = std::move(callBack);
    // Only an empty slot is filled. A second popup shown over the first stays unregistered:
    // Dismiss does not reach it, and its own timer hides it.
    if (!Registered(mode)) Registered(mode) = popup;
    return popup;
}

void MatchLoadingPopup::Dismiss(const ShellMode& mode) {
    // The exchange empties the slot before Hide, so a repeated Dismiss finds nothing to hide.
    if (const Ref<MatchLoadingPopup> popup = std::exchange(Registered(mode), nullptr)) popup->Hide();
}

Ref<MatchLoadingPopup> MatchLoadingPopup::Ins(const ShellMode& mode) {
    return Registered(mode);
}

void MatchLoadingPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("progressBar", progressBar);
    f.Optional("background", background);
    f.Optional("destroyOnWillHideLs", destroyOnWillHideLs);
}

void MatchLoadingPopup::OnShow() {
    BasePopup::OnShow();
    // The pair mode's loading sound plays alone.
    if (mode.fork == streak::Fork::Pair) Audio::StopAll();
    if (progressBar) {
        // The bar is put back to 0 first, so that the timed fill to 1 starts from empty.
        progressBar->SetPercent(0);
        progressBar->SetPercent(1, duration);
    }
    Audio::Play(mode.soundDatabase, "loading");
    if (background && mode.fork == streak::Fork::Triple) platform::Viewability::AddFriendlyObstruction(background);
    HideInTime();
}

void MatchLoadingPopup::OnHide() {
    BasePopup::OnHide();
    if (background) platform::Viewability::RemoveFriendlyObstruction(background);
    if (UserDataUpdater* updater = UpdaterOf(mode)) updater->RunArmed();
}

Task<> MatchLoadingPopup::HideInTime() {
    co_await Seconds(duration);
    Hide();
}

void MatchLoadingPopup::OnWillHide() {
    BasePopup::OnWillHide();
    // The check keeps an unregistered popup, on its way out, from clearing the slot of another
    // that is still up.
    if (Registered(mode).Get() == this) Registered(mode) = nullptr;
    for (const Ref<Node>& node : destroyOnWillHideLs) {
        if (node) node->Destroy();
    }
}

} // namespace tilematch::shell
