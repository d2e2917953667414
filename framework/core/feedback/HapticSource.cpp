/*
 * Plays a haptic pulse if the player's setting allows it and `interval` seconds have passed.
 */
#include "framework/core/feedback/HapticSource.h"

#include "engine/core/time/Calendar.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/playerdata/profile/UserData.h"

namespace zelto {

REGISTER_CLASS(HapticSource);

void HapticSource::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("type", type);
    f.Optional("interval", interval);
    f.Action("Play", &HapticSource::Play);
}

void HapticSource::Play() {
    const DateTime now = Calendar::UtcNow();
    // Refused calls leave lastTime alone: with an interval of 1, calls at 0, 0.6 and 1.2 seconds
    // play the first and the last.
    if (!UserData::HapticOn() || lastTime.AddSeconds(interval) >= now) return;
    lastTime = now;
    platform::Haptics::Play(type);
}

} // namespace zelto
