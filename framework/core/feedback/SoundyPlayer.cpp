/*
 * Plays a sound effect when this player's last sound has ended and, with singleChannel, the clip's
 * shared deadline has passed. Clip ids read as database/name, which Database and SoundName split
 * at the first slash and SetSound looks up anew.
 */
#include "framework/core/feedback/SoundyPlayer.h"

#include "engine/core/Log.h"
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
    // A clip that has no deadline yet gets 0 from the map, which holds nothing back.
    if (singleChannel && Time::PreciseNow() < blockedUntil[soundyData.Id()]) return;

    soundController = StartClip(soundyData);
    // Set only if a sound did start. With a skipDuration of 0.1, a start at 5.0 holds back the
    // other players of this clip until 5.1.
    if (soundController && singleChannel) blockedUntil[soundyData.Id()] = Time::PreciseNow() + skipDuration;
}

std::string SoundyPlayer::Database() const {
    // The database given to SetSound counts even when its clip wasn't found, so a later
    // SetSoundName still searches there. Otherwise an id of "ui/click" gives "ui".
    if (!database.empty() || !soundyData) return database;
    return soundyData.Id().substr(0, soundyData.Id().find('/'));
}

std::string SoundyPlayer::SoundName() const {
    const size_t slash = soundyData.Id().find('/');
    return slash == std::string::npos ? std::string() : soundyData.Id().substr(slash + 1);
}

void SoundyPlayer::SetSoundName(std::string_view name) {
    SetSound(Database(), name);
}

void SoundyPlayer::SetSound(std::string_view newDatabase, std::string_view name) {
    database = newDatabase;
    soundyData = AudioClip::Find(database, name);
    if (!soundyData) Log::Warning("{} has no sound {}/{}", GetNode().Path(), database, name);
}

void SoundyPlayer::Stop() {
    if (soundController) soundController->Stop();
}

} // namespace zelto
