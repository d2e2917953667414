/*
 * Opens the loading popup that belongs to a mode, and plays win effects on the one current
 * controller. The static calls go through instance, which OnCreate sets, while the popup openers
 * sit in a static map and need no controller. A firework display is one routine that launches
 * bursts at intervals; each burst then runs as a routine of its own until its particles are gone.
 */
#include "app/shell/loading/FadeLoadingController.h"

#include "app/shell/loading/LoadingPopup.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/feedback/SoundyPlayer.h"

namespace {

constexpr int EndlessBursts = 999;
constexpr float LaunchSeconds = 0.5f;

// Stopping first makes a sound that is still playing start over.
void Replay(zelto::SoundyPlayer& sound) {
    sound.Stop();
    sound.Play();
}

} // namespace

REGISTER_CLASS(FadeLoadingController);

void FadeLoadingController::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("confettiParticle", confettiParticle);
    f.Optional("fireworkContainer", fireworkContainer);
    f.Optional("fireworkTemplates", fireworkTemplates);
    f.Optional("particleScale", particleScale);
    f.Optional("fireworkLauchSfx", fireworkLauchSfx);
    f.Optional("fireworkExplosionSfx", fireworkExplosionSfx);
}

// The newest controller wins: the previous one's component is destroyed before instance moves on.
void FadeLoadingController::OnCreate() {
    if (instance) instance->DestroyComponent();
    instance = this;
    if (!fireworkContainer) fireworkContainer = &GetNode();
}

void FadeLoadingController::RegisterLoadingPopup(GameModeEnum mode, LoadingPopupOpener open) {
    loadingPopups[mode] = std::move(open);
}

void FadeLoadingController::Show(GameModeEnum mode, float duration, Callback<> onComplete) {
    if (mode == GameModeEnum::Deal) {
        LoadingPopup::Show(duration, onComplete);
    } else if (const LoadingPopupOpener& open = loadingPopups[mode]) {
        open(duration, onComplete);
    } else {
        onComplete();
    }
}

void FadeLoadingController::ToggleConfettiRain(bool on) {
    if (!instance || !instance->confettiParticle) return;
    if (on) {
        instance->confettiParticle->Play();
    } else {
        // What has already fallen goes too: it would rain over whatever the win screen hands over to, such as a
        // popup that asks for the player's name.
        instance->confettiParticle->StopAndClear();
    }
}

void FadeLoadingController::PlayFireworkEffect(int count, float delay, float interval) {
    if (!instance) return;
    // Only one launching routine runs at a time, since fireworkRoutine holds a single handle.
    StopFireworkEffect();
    // UntilStopped becomes 999 bursts, which at the default interval of one second last over 16
    // minutes.
    const int bursts = count == UntilStopped ? EndlessBursts : count;
    instance->fireworkRoutine = StartRoutine(instance.Get(), instance->LaunchFireworks(bursts, delay, interval));
}

void FadeLoadingController::StopFireworkEffect() {
    if (instance) instance->fireworkRoutine.Stop();
}

// With a launch sound, each round takes half a second longer than the interval, because the burst
// waits for the sound.
Routine FadeLoadingController::LaunchFireworks(int count, float delay, float interval) {
    co_await Seconds(delay);
    if (fireworkTemplates.empty()) co_return;

    const Vec2 area = fireworkContainer->Size();
    for (int launched = 0; launched < count; ++launched) {
        if (fireworkLauchSfx) {
            Replay(*fireworkLauchSfx);
            co_await Seconds(LaunchSeconds);
        }
        // Started apart from fireworkRoutine, so that StopFireworkEffect ends the launches but not
        // this burst.
        StartRoutine(this, Burst(area));
        co_await Seconds(interval);
    }
}

Routine FadeLoadingController::Burst(Vec2 area) {
    RandomStream& chance = Random::Effects();
    const Ref<Particles> burst =
        fireworkTemplates[chance.Index(fireworkTemplates.size())].Instantiate(fireworkContainer);
    burst->GetNode().SetLocalScale(particleScale.Draw());
    // In an area of 800 by 600, the offsets run from -400 to 400 and from -300 to 300.
    burst->GetNode().SetAnchoredPosition(area * Vec2{chance.Range(-0.5f, 0.5f), chance.Range(-0.5f, 0.5f)});
    if (fireworkExplosionSfx) Replay(*fireworkExplosionSfx);

    co_await While([burst] { return burst->IsAlive(); });
    burst->GetNode().Destroy();
}
