// What a tube sounds and shows: its sounds (a lift, a lowering, a refusal, a pour for each amount, a completion, a
// shuffle, an ice lock opening, a cover lifting) and its particle effects. A missing one is skipped.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Sound.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/Component.h"

namespace CoreKavo {

class TubeSFX : public Component {
public:
    void Describe(Fields& f) override;

    // Plays one of the clips below; nothing for an empty one.
    static void Play(const AudioClip& clip);
    // The pour of that many layers, the nearest amount there is; null, with a warning, when there is none.
    Ref<Sound> PlayPouring(int height) const;

    AudioClip moveUp;
    AudioClip moveDown;
    AudioClip shake;
    AudioClip complete;
    AudioClip shuffle;
    AudioClip tubeUnlock;
    AudioClip tubeUncover;
    // By layers poured, from one.
    std::vector<AudioClip> pouring;
};

class TubeVFX : public Component {
public:
    void Describe(Fields& f) override;

    // Restarts the effect; nothing for a missing one.
    static void Play(const Ref<Particles>& effect);
    static void Stop(const Ref<Particles>& effect);

    Ref<Particles> bubble;
    Ref<Particles> receive;
    Ref<Particles> receiveDone;
    Ref<Particles> complete;
    Ref<Particles> unlock;
    // Held; the cover's own clip shows its lift.
    Ref<Particles> uncover;
    Ref<Particles> shuffle;
    Ref<Particles> win;
    // The tube's pulse as its cap closes over its colour.
    Ref<TweenAnimation> animScaleComplete;
    // The wait between the completion effects and the closing cap, and after an ice lock's effects before them.
    int completeFxMiliSec = 800;
    int delayUnlockFxMiliSec = 800;
};

} // namespace CoreKavo
