#include "app/shell/loading/LoadingFadeControl.h"

#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"

namespace {

constexpr float FadeSeconds = 0.5f;
constexpr float LogoSeconds = 0.75f;
constexpr float DarkSeconds = 0.25f;

} // namespace

REGISTER_CLASS(LoadingFadeControl);

void LoadingFadeControl::FadeOut() {
    std::exchange(fadeHideHandle, nullptr)();
}

void LoadingFadeControl::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("container", container);
    f.Required("fade", fade);
    f.Action("OnGoToMain", &LoadingFadeControl::OnGoToMain);
}

void LoadingFadeControl::OnCreate() {
    fade->SetActive(false);
    container->SetActive(false);
}

// The way home from a mini-game sends the same event, but has a cover of its own.
void LoadingFadeControl::OnGoToMain() {
    if (std::exchange(hasCoveredBoot, true)) return;
    fadeHideHandle = {this, [this] { StartRoutine(this, HandOver()); }};
    container->SetActive(true);
}

Routine LoadingFadeControl::HandOver() {
    fade->SetActive(true);
    co_await Tween::Fade(fade, 1, FadeSeconds).Delay(LogoSeconds);
    container->SetActive(false);
    co_await Tween::Fade(fade, 0, FadeSeconds).Delay(DarkSeconds);
    fade->SetActive(false);
    // The start-up's time is taken up to here.
    Log::Info("Boot - the menu is up");
}
