/*
 * Connects one switch to a stored setting through a small table of getters and setters. OnEnable
 * reads the setting and shows it; a tap inverts isOn, redraws the switch and writes the new state
 * back. So isOn must match what is on screen, and ShowState changes both together.
 */
#include "app/shell/popups/ToggleSound.h"

#include "app/shell/player/UserProperty.h"
#include "app/shell/sound/MixerController.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"

namespace {

struct Setting {
    std::string_view name;
    bool (*get)();
    void (*set)(bool);
};

// The members are plain function pointers, so a lambda put here can't capture anything.
constexpr std::array Settings{
    Setting{"music", UserProperty::MusicOn, [](bool on) { MixerController::Ins()->SetMusicVolume(on); }},
    Setting{"sfx", UserProperty::SfxOn, [](bool on) { MixerController::Ins()->SetSfxVolume(on); }},
    Setting{"haptic", UserProperty::HapticOn, UserProperty::SetHapticOn},
};

// Null for a name that isn't in the table. Otherwise the pointer leads into the constant table and
// stays valid.
const Setting* FindSetting(std::string_view name) {
    const auto found = std::ranges::find(Settings, name, &Setting::name);
    return found == Settings.end() ? nullptr : &*found;
}

} // namespace

REGISTER_CLASS(ToggleSound);

void ToggleSound::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("soundProperty", soundProperty);
    f.Required("toggleBGImage", toggleBGImage);
    f.Optional("onBGSprite", onBGSprite);
    f.Optional("offBGSprite", offBGSprite);
    f.Optional("isOn", isOn);
    f.Action("SetToggleData", &ToggleSound::SetToggleData);
    f.Action("ToggleClick", &ToggleSound::ToggleClick);
}

void ToggleSound::OnCreate() {
    Get<Button>()->onClick.Add(this, &ToggleSound::ToggleClick);
}

void ToggleSound::OnEnable() {
    const Setting* setting = FindSetting(soundProperty);
    // A switch without a setting shows its own last state instead.
    ShowState(setting ? setting->get() : isOn);
}

void ToggleSound::SetToggleData(bool on) {
    ShowState(on);
    if (const Setting* setting = FindSetting(soundProperty)) setting->set(on);
}

void ToggleSound::ShowState(bool on) {
    isOn = on;
    toggleBGImage->SetSprite(on ? onBGSprite : offBGSprite);
}
