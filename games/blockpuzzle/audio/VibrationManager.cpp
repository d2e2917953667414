/*
 * Play and Custom read the player's haptic setting at the moment of the call, then hand over to
 * the ungated pair, where a kind becomes milliseconds before it reaches the device.
 */
#include "games/blockpuzzle/audio/VibrationManager.h"

#include "app/shell/player/UserProperty.h"
#include "platform/device/Haptics.h"

namespace tevrinquass::VibrationManager {

bool IsEnabled() {
    return UserProperty::HapticOn();
}

void Play(VibrateType type) {
    if (IsEnabled()) PlayAndroid(type);
}

void Custom(int64_t milliseconds) {
    if (IsEnabled()) VibrateAndroid(milliseconds);
}

void PlayAndroid(VibrateType type) {
    VibrateAndroid(VibrationMilliseconds(type));
}

void VibrateAndroid(int64_t milliseconds) {
    platform::Haptics::Vibrate(milliseconds);
}

} // namespace tevrinquass::VibrationManager
