// The pour from the pipe, alike in both matching modes: after the pipe has come down, the pour's sound, the pipe's
// particles and the bag's sway start; the items leave one by one as a counter passes them over the pour's seconds
// while the nozzle spins once a second; half a second after the sway stops, the mode's own end runs.
#pragma once

#include <functional>

#include "engine/audio/Sound.h"
#include "engine/core/Owner.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "games/tilematch/play/PourSound.h"

namespace tilematch {

struct PipePour {
    Ref<Node> pipe;
    // Its particles play while it pours; may be empty.
    Ref<Node> effect;
    Ref<Node> bag;
    Vec3 bagTarget{0};
    float bagMoveDuration = 0;
    // Seconds the items take to leave, and how many there are.
    float seconds = 0;
    int count = 0;
};

// `lower` brings the pipe down; `startSound` is called as the pour begins; `release(i)` lets the i-th item go; `done`
// follows the pour. The whole sequence is returned.
Tween PourFromPipe(Owner owner, const PipePour& pour, Tween lower, PourSound& sound,
                   std::function<Ref<Sound>()> startSound, std::function<void(int)> release,
                   std::function<void()> done);

} // namespace tilematch
