// The pour's sound, alike in both matching modes: a long pour holds it in its middle, jumping back from 0.8 s to
// 0.6 s while loops remain; a short one fades the mixer's effects out from half a second before its end.
#pragma once

#include "engine/audio/Sound.h"
#include "engine/core/Owner.h"

namespace tilematch {

class PourSound {
public:
    // `sound` may be empty (sound off).
    void Start(Owner owner, Ref<Sound> sound, float pourDuration);
    // Each frame.
    void Update();
    void Stop();

private:
    Ref<Sound> sound;
    int repeats = 0;
};

} // namespace tilematch
