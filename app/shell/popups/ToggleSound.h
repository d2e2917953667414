// One switch of the settings. It shows what is stored each time that it appears.
#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Image;
}

class ToggleSound : public Component {
public:
    // Shows, stores and applies it.
    void SetToggleData(bool on);

    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void ToggleClick() { SetToggleData(!isOn); }
    void ShowState(bool on);

    // "music", "sfx" or "haptic". Any other only changes its look.
    std::string soundProperty;
    Ref<Image> toggleBGImage;
    Sprite onBGSprite;
    Sprite offBGSprite;
    bool isOn = false;
};
