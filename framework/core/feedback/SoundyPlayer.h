// Plays one sound effect, and doesn't start it again while it still plays.
#pragma once

#include "framework/core/feedback/ClipPlayer.h"

namespace zelto {

class SoundyPlayer : public ClipPlayer {
public:
    void Play() override;
    void Stop();

    void Describe(Fields& f) override;

    AudioClip soundyData;
    // Among all players that have this set, one clip starts at most once in `skipDuration` scaled seconds.
    bool singleChannel = false;
    float skipDuration = 0.1f;

private:
    Ref<Sound> soundController;
};

} // namespace zelto
