#include "games/tilematch/shell/Home.h"

#include "app/shell/loading/FadeLoadingController.h"
#include "engine/motion/Tween.h"
#include "engine/views/GameEventBus.h"
#include "engine/views/Popups.h"
#include "games/tilematch/shell/MatchLoadingPopup.h"
#include "games/tilematch/shell/SoundManager.h"
#include "games/tilematch/shell/UserDataUpdateHandler.h"

namespace tilematch::shell::Home {

namespace {
bool& Showing(const ShellMode& mode) {
    static bool triple = false, pair = false;
    return mode.fork == streak::Fork::Triple ? triple : pair;
}

// The mode whose tunes played last.
const ShellMode*& LastMusic() {
    static const ShellMode* playing = nullptr;
    return playing;
}
} // namespace

void PlayMusic(const ShellMode& mode, std::string_view tune) {
    const BgmKind kind = tune == "home" ? BgmKind::Main : tune == "ladder" ? BgmKind::Streak : BgmKind::Ingame;
    if (&mode != LastMusic()) StopMusic();
    LastMusic() = &mode;
    SoundsOf(mode).PlayBGMusic(kind);
}

void StopMusic() {
    if (const ShellMode* mode = std::exchange(LastMusic(), nullptr)) SoundsOf(*mode).StopBGMusic();
}

bool IsInMain(const ShellMode& mode) {
    return Showing(mode);
}

void SetInMain(const ShellMode& mode, bool showing) {
    Showing(mode) = showing;
}

void BackToHome(const ShellMode& mode) {
    if (IsInMain(mode)) return Popups::HideAll();
    GameEventBus::Send("ClearPlaySpace");
    FadeLoadingController::ToggleConfettiRain(false);
    if (UserDataUpdater* updater = UpdaterOf(mode)) updater->SetAnimAction(0.2f);
    Popups::HideAll();
    MatchLoadingPopup::Show(mode, 5, {});
    // The home's show opens a run's ladder or its settlement, which would stand over the loading screen: the home
    // comes as the screen ends.
    Tween::Delay(App, 4.5f, [] { GameEventBus::Send("BackToMain"); }).Unscaled();
}

} // namespace tilematch::shell::Home
