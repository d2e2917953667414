// What every mode puts over the whole screen: its loading popup, and the confetti and fireworks of a win.
#pragma once

#include <map>
#include <vector>

#include "app/shell/modes/GameModeEnum.h"
#include "engine/core/Callback.h"
#include "engine/motion/Routine.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/Template.h"

namespace zelto {
class SoundyPlayer;
}

// The effects do nothing while there is no controller.
class FadeLoadingController : public Component {
public:
    // Takes the seconds to stay, and what to run once it has hidden.
    using LoadingPopupOpener = Callback<float, Callback<>>;

    static constexpr int UntilStopped = -1;

    static Ref<FadeLoadingController> Ins() { return instance; }

    // Each mini-game does this when it is installed.
    static void RegisterLoadingPopup(GameModeEnum mode, LoadingPopupOpener open);
    // For a mode without a popup, `onComplete` runs at once.
    static void Show(GameModeEnum mode, float duration, Callback<> onComplete = {});

    // Off also clears what has already fallen.
    static void ToggleConfettiRain(bool on);
    // Takes over from a display that is still running.
    static void PlayFireworkEffect(int count = UntilStopped, float delay = 0.5f, float interval = 1);
    // Bursts that are on screen play out.
    static void StopFireworkEffect();

    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    Routine LaunchFireworks(int count, float delay, float interval);
    Routine Burst(Vec2 area);

    static inline Ref<FadeLoadingController> instance;
    static inline std::map<GameModeEnum, LoadingPopupOpener> loadingPopups;

    Ref<Particles> confettiParticle;
    // Its own node unless given.
    Ref<Node> fireworkContainer;
    std::vector<Template<Particles>> fireworkTemplates;
    Spread particleScale = 1;
    Ref<zelto::SoundyPlayer> fireworkLauchSfx;
    Ref<zelto::SoundyPlayer> fireworkExplosionSfx;
    RoutineHandle fireworkRoutine;
};
