/*
 * Binds three toggles to the player's stored settings. Each reads and writes its own flag in
 * UserData, and a click on music or sound also fades that volume. The base calls OnStateChanged on
 * a click but not at start, so opening a screen with these toggles starts no fade.
 */
#include "framework/ui/switches/SettingToggles.h"

#include "framework/core/feedback/Soundy.h"
#include "framework/core/playerdata/profile/UserData.h"

namespace zelto {

namespace {

constexpr float FadeSeconds = 0.5f;

// Takes the setting's new value: true unmutes and false mutes, each over half a second.
void FadeVolume(const std::string& volumeParam, bool audible) {
    if (audible) return Soundy::ToUnmute(volumeParam, FadeSeconds);
    Soundy::ToMute(volumeParam, FadeSeconds);
}

} // namespace

REGISTER_CLASS(UIHapticToggle);
REGISTER_CLASS(UIMusicToggle);
REGISTER_CLASS(UISoundToggle);

bool UIHapticToggle::Value() const {
    return UserData::HapticOn();
}

void UIHapticToggle::SetValue(bool value) {
    UserData::SetHapticOn(value);
}

bool UIMusicToggle::Value() const {
    return UserData::MusicOn();
}

void UIMusicToggle::SetValue(bool value) {
    UserData::SetMusicOn(value);
}

void UIMusicToggle::OnStateChanged(bool value) {
    FadeVolume(Soundy::MusicParam(), value);
}

bool UISoundToggle::Value() const {
    return UserData::SfxOn();
}

void UISoundToggle::SetValue(bool value) {
    UserData::SetSfxOn(value);
}

void UISoundToggle::OnStateChanged(bool value) {
    FadeVolume(Soundy::SfxParam(), value);
}

} // namespace zelto
