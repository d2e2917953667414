// Plays one sound effect, and doesn't start it again while it still plays.
#pragma once

#include "framework/core/feedback/ClipPlayer.h"

namespace zelto {

class SoundyPlayer : public ClipPlayer {
public:
    void Play() override;
    void Stop();
    // What it started last is still playing.
    bool IsPlaying() const { return static_cast<bool>(soundController); }

    // Takes another sound of the same database from the next Play on: that of the authored clip, or of the last
    // SetSound. A name that the database lacks leaves the player silent until a name that it has.
    void SetSoundName(std::string_view name);
    void SetSound(std::string_view database, std::string_view name);
    std::string Database() const;
    // Its clip's name within the database; empty without a clip.
    std::string SoundName() const;
    // The length of its clip; 0 without one.
    float Seconds() const { return soundyData.Seconds(); }

    void Describe(Fields& f) override;

    AudioClip soundyData;
    // Among all players that have this set, one clip starts at most once in `skipDuration` scaled seconds.
    bool singleChannel = false;
    float skipDuration = 0.1f;

private:
    Ref<Sound> soundController;
    // Set by SetSound; until then the authored clip's.
    std::string database;
};

} // namespace zelto
