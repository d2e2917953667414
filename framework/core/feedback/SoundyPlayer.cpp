#include "framework/core/feedback/SoundyPlayer.h"

#include "engine/core/time/Time.h"
#include "engine/scene/SceneFields.h"

namespace zelto {
namespace {

// By clip. A deadline runs out whatever becomes of the player that set it.
std::map<std::string, double> blockedUntil;

} // namespace

REGISTER_CLASS(SoundyPlayer);

void SoundyPlayer::Describe(Fields& f) {
    ClipPlayer::Describe(f);
    f.Optional("soundyData", soundyData);
    f.Optional("singleChannel", singleChannel);
    f.Optional("skipDuration", skipDuration);
    f.Action("Stop", &SoundyPlayer::Stop);
}

void SoundyPlayer::Play() {
    if (soundController) return;
    if (singleChannel && Time::PreciseNow() < blockedUntil[soundyData.Id()]) return;

    soundController = StartClip(soundyData);
    if (soundController && singleChannel) blockedUntil[soundyData.Id()] = Time::PreciseNow() + skipDuration;
}

void SoundyPlayer::Stop() {
    if (soundController) soundController->Stop();
}

} // namespace zelto
