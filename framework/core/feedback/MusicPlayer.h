// Starts a track in place of whatever music plays. All players share that one track, which outlives them.
#pragma once

#include "framework/core/feedback/ClipPlayer.h"

namespace zelto {

class MusicPlayer : public ClipPlayer {
public:
    MusicPlayer() { playOnStart = true; }

    // Does nothing while its own track is the one that plays.
    void Play() override;
    // Stops the music, whichever player started it.
    void Stop(bool withFading = true);

    void Describe(Fields& f) override;

    AudioClip musicData;
    bool playWithFading = true;
    float fadingDuration = 0.5f;
};

} // namespace zelto
