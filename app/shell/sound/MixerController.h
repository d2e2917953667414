// Applies the player's music and sound switches to the mixer, and fades the two volumes.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/motion/Tween.h"
#include "framework/core/singletons/SingletonMono.h"

// Volumes are in decibels.
class MixerController : public zelto::SingletonMono<MixerController> {
public:
    static constexpr float SoundOff = -80;
    static constexpr float SoundOn = 5;

    void SetGameSound();

    // These store the switch too.
    void SetMusicVolume(bool sound);
    void SetSfxVolume(bool sound);

    // While the switch is off these do nothing, and don't call back.
    void SetMusicVolume(float volume, float duration = 0, Callback<> callBack = {});
    void SetSfxVolume(float volume, float duration = 0, Callback<> callBack = {});

private:
    struct Channel {
        void Apply();
        void FadeTo(float target, float duration, Callback<> callBack);

        std::string (*parameter)();
        bool (*isOn)();
        // What it returns to when it is switched on.
        float volume = SoundOn;
        Tween fade{};
    };

    void OnCreate() override;
    void OnStart() override;

    Channel music{};
    Channel sfx{};
};
