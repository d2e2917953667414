// The in-game row of booster buttons and what their views show over the board: the freeze's time slider and the
// hammer's strike. It runs the freeze's countdown in the physics step and makes the buttons warn while time runs
// short.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

inline namespace engine {
class Image;
}

namespace zelto {
class HapticSource;
}

namespace HZ {

class HZGameplay;

class BoosterRow : public Component {
public:
    void Describe(Fields& f) override;
    static Ref<BoosterRow> Ins() { return instance; }

    void ShowFreezeSlider(bool on);
    void InitFreezeSlider(float max);
    void SetFreezeSlider(float value);
    // The hammer swings down onto the board; `onHit` when it lands.
    void PlayHammerStrike(std::function<void()> onHit);
    void PlayHammerHaptic();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFixedUpdate() override;
    void Unsubscribe();

    static inline Ref<BoosterRow> instance;
    Ref<Node> freezeSlider;
    Ref<Image> freezeFill;
    Ref<Node> hammerStrike;
    Ref<zelto::HapticSource> hammerHaptic;
    Ref<HZGameplay> game;
    float freezeMax = 10;
};

} // namespace HZ
